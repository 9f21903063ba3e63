package com.coralblocks.game;

/**
 * The host's road into the game library. The activity sends every message through it: the name of a
 * game method and its argument ("" when it has none).
 *
 * <p>Call it from any thread, at any time after {@code System.loadLibrary("coral")}: it copies both
 * strings into the game's queue and returns at once, and the game handles them on its main thread at
 * the start of its next frame. At most 1024 messages wait between two frames; further ones are dropped
 * (the game logs how many). A name or argument is kept up to 4 KiB of UTF-8; the game ignores arguments
 * longer than a few hundred bytes.
 */
public final class GameBridge {
    private GameBridge() {}

    public static native void sendMessage(String name, String argument);
}
