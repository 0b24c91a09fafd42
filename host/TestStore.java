package com.tarvellumbry;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.StandardOpenOption;
import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.UUID;
import java.util.function.Consumer;

/**
 * A store that charges nothing. As a real store does with a purchase that the app has not acknowledged, it keeps each
 * one that it has sold until the game has taken it: in a small file beside the save, written before the purchase is
 * handed over, so that it outlasts the game's end however that comes. Where the file cannot be written, the purchase is
 * kept for the run alone.
 */
final class TestStore {
    private static final String FILE_NAME = "unacknowledged-purchases";

    /** A purchase: the store's order number, unique to it, and the product sold. */
    record Purchase(String order, String productId) {}

    private final Path file;
    private final Consumer<String> log;
    /** By order, in the order sold. */
    private final Map<String, String> unacknowledged = new LinkedHashMap<>();

    TestStore(Path saveFolder, Consumer<String> log) {
        this.file = saveFolder.resolve(FILE_NAME);
        this.log = log;
        read();
    }

    synchronized Purchase sell(String productId) {
        Purchase purchase = new Purchase("test." + UUID.randomUUID(), productId);
        unacknowledged.put(purchase.order(), productId);
        write();
        return purchase;
    }

    /** The game has taken it. */
    synchronized void acknowledge(Purchase purchase) {
        if (unacknowledged.remove(purchase.order()) != null) write();
    }

    synchronized List<Purchase> unacknowledged() {
        List<Purchase> purchases = new ArrayList<>();
        unacknowledged.forEach((order, productId) -> purchases.add(new Purchase(order, productId)));
        return purchases;
    }

    /** One purchase a line: its order and its product, apart by a space. */
    private void read() {
        if (!Files.exists(file)) return;
        try {
            for (String line : Files.readAllLines(file, StandardCharsets.UTF_8)) {
                String[] words = line.split(" ");
                if (words.length == 2) {
                    unacknowledged.put(words[0], words[1]);
                } else if (!line.isEmpty()) {
                    log.accept(file + ": a line that names no purchase is passed over: " + line);
                }
            }
        } catch (IOException unreadable) {
            log.accept(file + ": " + unreadable.getMessage() + "; the purchases that it keeps are not handed over");
        }
    }

    /** In one step: a file cut short by a full disk or a kill never takes the place of the one before. */
    private void write() {
        Path written = file.resolveSibling(FILE_NAME + ".new");
        StringBuilder text = new StringBuilder();
        unacknowledged.forEach((order, productId) -> text.append(order).append(' ').append(productId).append('\n'));
        try {
            if (unacknowledged.isEmpty()) {
                Files.deleteIfExists(file);
                return;
            }
            Files.writeString(written, text, StandardCharsets.UTF_8, StandardOpenOption.CREATE,
                              StandardOpenOption.TRUNCATE_EXISTING, StandardOpenOption.WRITE, StandardOpenOption.SYNC);
            Files.move(written, file, StandardCopyOption.REPLACE_EXISTING, StandardCopyOption.ATOMIC_MOVE);
        } catch (IOException unwritable) {
            log.accept(file + ": " + unwritable.getMessage() + "; the test store keeps its purchases for this run alone");
            try {
                Files.deleteIfExists(written);
            } catch (IOException ignored) {
                // What is left is only ever read as the file's new text, which it never became.
            }
        }
    }
}
