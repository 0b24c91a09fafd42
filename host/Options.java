package com.tarvellumbry;

import java.util.Arrays;
import java.util.Iterator;

/** What the player has asked for on the command line, which the launcher has checked and answered --help for. */
final class Options {
    private static final int SMALLEST_SIDE = 120;
    private static final int LARGEST_SIDE = 8192;

    String language;
    int width;
    int height;
    String saveFolder;
    boolean declinePurchases;
    boolean testAdverts;
    boolean verbose;

    /** @throws IllegalArgumentException with a message for the player */
    Options(String[] arguments) {
        for (Iterator<String> words = Arrays.asList(arguments).iterator(); words.hasNext();) {
            String option = words.next();
            switch (option) {
                case "--lang" -> language = valueOf(option, words);
                case "--size" -> readSize(valueOf(option, words));
                case "--save" -> saveFolder = valueOf(option, words);
                case "--decline-purchases" -> declinePurchases = true;
                case "--test-adverts" -> testAdverts = true;
                case "--verbose" -> verbose = true;
                default -> throw new IllegalArgumentException("unknown option " + option);
            }
        }
    }

    private static String valueOf(String option, Iterator<String> words) {
        if (!words.hasNext()) throw new IllegalArgumentException(option + " needs a value");
        return words.next();
    }

    private void readSize(String text) {
        String[] sides = text.split("x", -1);
        if (sides.length != 2) throw badSize();
        width = readSide(sides[0]);
        height = readSide(sides[1]);
    }

    private static int readSide(String text) {
        try {
            int side = Integer.parseInt(text);
            if (side < SMALLEST_SIDE || side > LARGEST_SIDE) throw badSize();
            return side;
        } catch (NumberFormatException notNumber) {
            throw badSize();
        }
    }

    private static IllegalArgumentException badSize() {
        return new IllegalArgumentException("--size takes WxH, each from " + SMALLEST_SIDE + " to " + LARGEST_SIDE);
    }
}
