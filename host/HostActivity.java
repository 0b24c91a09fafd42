package com.tarvellumbry;

import java.nio.file.Path;

/**
 * The desktop host: the static methods that the game library calls, and the natives that bring results back to it.
 * There is no real store, advert network or leaderboard behind it: its store is a test store that charges nothing. It
 * logs what a phone would do, and answers from a thread of its own, as those services would.
 */
public final class HostActivity {
    /** Adverts are offered for the extra moves alone. */
    private static final String VIDEO_REWARD = "5moves";

    private static Options options;
    private static TestStore store;
    private static final Replies replies = new Replies();

    private HostActivity() {}

    /** Loads the library and plays on this thread until the game ends. Returns false when it could not start. */
    static boolean play(Options chosen) {
        options = chosen;
        System.loadLibrary("tarvellumbry");
        String saveFolder = saveFolder(options.saveFolder);
        store = new TestStore(Path.of(saveFolder), HostActivity::log);
        return runGame(options.language, options.width, options.height, saveFolder, options.verbose);
    }

    // The library. A null text or a size of 0 leaves the choice to it.

    private static native String saveFolder(String chosen);

    private static native boolean runGame(String language, int width, int height, String saveFolder,
                                          boolean showsEveryLine);

    private static native void writeLog(String line);

    private static native void quitGame();

    /** Returns whether the game has taken the purchase. If not, it credited nothing and must be handed it again. */
    public static native boolean buyItemOk(String productId, String orderId);

    public static native void buyItemFail(String productId);

    public static native void onSignInCallBack();

    public static native void onVideoCompleteCallBack(String itemKey, boolean skipped);

    // The store and the leaderboard

    public static void buyItem(String productId) {
        if (options.declinePurchases) {
            log("test purchase of " + productId + " declined");
            replies.send(() -> buyItemFail(productId));
        } else {
            log("test purchase of " + productId + ": nothing is charged");
            TestStore.Purchase purchase = store.sell(productId);
            replies.send(() -> handOver(purchase));
        }
    }

    /** The game has started, or has come back from the background: what it has not taken is handed over again. */
    public static void onResume() {
        replies.send(() -> store.unacknowledged().forEach(HostActivity::handOver));
    }

    private static void handOver(TestStore.Purchase purchase) {
        if (buyItemOk(purchase.productId(), purchase.order())) {
            store.acknowledge(purchase);
        } else {
            log("the game has not taken the test purchase of " + purchase.productId()
                + ", which is handed over again when the game comes back");
        }
    }

    public static void showLeaderBoard() {
        log("test sign-in: there is no leaderboard to show");
        replies.send(HostActivity::onSignInCallBack);
    }

    public static void commitLeaderBoard(int stars, int unlockedLevels) {
        log("leaderboard score: " + counted(stars, "star") + ", " + counted(unlockedLevels, "level") + " unlocked");
    }

    // Adverts

    public static void showBaner() { logAdvert("banner shown"); }

    public static void hideBaner() { logAdvert("banner hidden"); }

    public static void showGameAd0() { logAdvert("interstitial 0 shown"); }

    public static void showGameAd1() { logAdvert("interstitial 1 shown"); }

    public static void showNativeAD(int width, int height, int x, int y) {
        logAdvert("panel of " + width + "x" + height + " shown at " + x + "," + y);
    }

    public static void hideNativeAD() { logAdvert("panel hidden"); }

    public static boolean isNativeADLoaded() { return options.testAdverts; }

    public static boolean isNativeWithBanner() { return false; }

    public static boolean isNativeWithInterstitial() { return options.testAdverts; }

    public static boolean isCanShowVideoAd() { return options.testAdverts; }

    public static boolean showVideoAd() {
        if (!options.testAdverts) return false;
        logAdvert("video shown");
        replies.send(() -> onVideoCompleteCallBack(VIDEO_REWARD, false));
        return true;
    }

    public static boolean isNewGameIconShow() { return options.testAdverts; }

    public static void showNewGame() { logAdvert("new game shown"); }

    public static void more() { log("there is no page of more games to show"); }

    // Analytics and notifications

    public static void startLevel(String name) { log(name + " started"); }

    public static void finishLevel(String name) { log(name + " won"); }

    public static void failLevel(String name) { log(name + " lost"); }

    public static void pay(double dollars, double gems, int count) {
        log("test revenue: " + count + " x $" + (float) dollars + " for " + counted((int) gems, "gem"));
    }

    public static void saveDataForPush(int refillStart, int lives, int maxLives, int lastFreeSpin, int offerStart,
                                       int unlockedLevels) {
        log("no reminders are sent: " + lives + " of " + maxLives + " lives, " + counted(unlockedLevels, "level")
            + " unlocked");
    }

    // The machine

    public static boolean isAndroidVersionBelow16() { return false; }

    public static void exit() { quitGame(); }

    private static void logAdvert(String event) {
        if (options.testAdverts) log("test advert: " + event);
    }

    /** Such as "1 level" or "2 levels". */
    private static String counted(int count, String noun) { return count + " " + noun + (count == 1 ? "" : "s"); }

    private static void log(String line) { writeLog("host: " + line); }
}
