/** A host with few methods, some of which throw. */
public final class FaultyHost {
    public static String heard;

    public static void remember(String text, double price, int count) { heard = text + "|" + price + "|" + count; }

    public static boolean heardOneCharacter() { return heard.codePointCount(0, heard.indexOf('|')) == 1; }

    public static void fail() { throw new IllegalStateException("no store"); }

    public static boolean failToAnswer() { throw new StackOverflowError(); }
}
