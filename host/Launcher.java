package com.tarvellumbry;

/** Starts the game from the command line. */
public final class Launcher {
    private static final int FAILED = 1;
    private static final int BAD_USAGE = 2;

    private Launcher() {}

    public static void main(String[] arguments) { System.exit(run(arguments)); }

    private static int run(String[] arguments) {
        try {
            return HostActivity.play(new Options(arguments)) ? 0 : FAILED;
        } catch (IllegalArgumentException badOption) {
            System.err.println("tarvellumbry: " + badOption.getMessage() + "; try --help");
            return BAD_USAGE;
        } catch (UnsatisfiedLinkError noLibrary) {
            System.err.println("tarvellumbry: " + noLibrary.getMessage());
            return FAILED;
        }
    }
}
