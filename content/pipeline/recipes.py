"""The ways of making a data file. A recipe's fingerprint changes whenever its bytes would."""

import hashlib
import io
import subprocess
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

from PIL import Image

from pipeline.errors import ContentError

JPEG_QUALITY = 92


def _digest(*parts):
    return hashlib.sha256(b"\0".join(parts)).hexdigest()


def rasterise(svg):
    """PNG bytes of an SVG document."""
    result = subprocess.run(["rsvg-convert"], input=svg.encode(), capture_output=True, check=False)
    if result.returncode != 0:
        raise ContentError(result.stderr.decode().strip())
    return result.stdout


@dataclass(frozen=True)
class Literal:
    data: bytes

    def fingerprint(self):
        return _digest(self.data)

    def make(self):
        return self.data


@dataclass(frozen=True)
class Drawing:
    svg: str
    jpeg: bool

    def fingerprint(self):
        return _digest(self.svg.encode())

    def make(self):
        png = rasterise(self.svg)
        if not self.jpeg:
            return png
        encoded = io.BytesIO()
        Image.open(io.BytesIO(png)).convert("RGB").save(encoded, "JPEG", quality=JPEG_QUALITY, subsampling=0)
        return encoded.getvalue()


@dataclass(frozen=True)
class Computed:
    """The result of a module-level function, called again when its arguments or source files change."""

    function: Callable[..., bytes]
    arguments: tuple
    sources: tuple[Path, ...]

    def fingerprint(self):
        call = f"{self.function.__qualname__}{self.arguments!r}"
        return _digest(call.encode(), *(source.read_bytes() for source in self.sources))

    def make(self):
        return self.function(*self.arguments)
