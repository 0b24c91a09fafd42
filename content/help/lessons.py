"""The tutorials."""


def declare(catalog):
    catalog.file("help/helpSystem.json", "[]")
