package com.tarvellumbry;

import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/** Delivers the host's answers in order from its own thread, which starts with the first of them. */
final class Replies {
    /** Long enough for the player to see that the game has asked. */
    private static final long DELAY_MS = 400;

    private ScheduledExecutorService thread;

    void send(Runnable reply) {
        if (thread == null) thread = Executors.newSingleThreadScheduledExecutor();
        thread.schedule(reply, DELAY_MS, TimeUnit.MILLISECONDS);
    }
}
