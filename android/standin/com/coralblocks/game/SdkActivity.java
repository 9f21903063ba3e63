package com.coralblocks.game;

import android.app.Activity;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.ConcurrentHashMap;

/**
 * A stand-in for the host activity on the desktop, for the tests of the game's Android transport. It has
 * every host method the game calls, under its name and with its Java types, as the real activity must.
 * It records each call, answers with the results a test sets, throws where a test asks it to, and sends
 * the game messages in reply, on the calling thread or on threads of its own.
 */
public class SdkActivity extends Activity {
    /** The activity the game reads once at start; null until the activity exists. */
    public static Activity activity;

    private static final List<String> calls = new ArrayList<>();
    private static final Map<String, String> results = new ConcurrentHashMap<>();
    private static final Map<String, String> failures = new ConcurrentHashMap<>();
    private static final Map<String, String> replies = new ConcurrentHashMap<>();
    private static final Map<String, Boolean> repliesFromOtherThread = new ConcurrentHashMap<>();
    private static final List<Thread> replying = new ArrayList<>();
    private static final List<WeakReference<Object>> watched = new ArrayList<>();
    private static volatile boolean watching;

    // ---- The host methods the game calls.

    public String getCountry() { return answer("getCountry", "getCountry()"); }
    public String getLanguage() { return answer("getLanguage", "getLanguage()"); }
    public String getAF() { return answer("getAF", "getAF()"); }
    public void showRewardedVideo(int adLocation) { answer("showRewardedVideo", "showRewardedVideo(" + adLocation + ")"); }
    public void hideLoadingRewardVideoWindow() { answer("hideLoadingRewardVideoWindow", "hideLoadingRewardVideoWindow()"); }
    public void showInterstitialAd(int adLocation) { answer("showInterstitialAd", "showInterstitialAd(" + adLocation + ")"); }
    public void LogEvent(String eventName, String content) {
        watch(eventName, content);
        answer("LogEvent", "LogEvent(" + quoted(eventName) + ", " + quoted(content) + ")");
    }
    public void LogEventWithVersionCode(String eventName) {
        watch(eventName);
        answer("LogEventWithVersionCode", "LogEventWithVersionCode(" + quoted(eventName) + ")");
    }
    public void LogEventForTrackLevel(int level) { answer("LogEventForTrackLevel", "LogEventForTrackLevel(" + level + ")"); }
    public void LogEventForTrackLuckBalance(int max, float balance) {
        answer("LogEventForTrackLuckBalance", "LogEventForTrackLuckBalance(" + max + ", " + balance + ")");
    }
    public void webPageShow(String url) {
        watch(url);
        answer("webPageShow", "webPageShow(" + quoted(url) + ")");
    }
    public void startVibrator(long[] pattern, int repeat) {
        watch((Object) pattern);
        StringBuilder text = new StringBuilder("startVibrator([");
        if (pattern == null) text.append("null");
        for (int i = 0; pattern != null && i < pattern.length; ++i) text.append(i > 0 ? ", " : "").append(pattern[i]);
        answer("startVibrator", text.append("], ").append(repeat).append(")").toString());
    }

    // ---- What a test sets and reads.

    /** A fresh activity in the static field, with no calls recorded and no answers set. */
    public static synchronized void reset() {
        awaitReplies();
        watching = false;
        synchronized (watched) {
            watched.clear();
        }
        calls.clear();
        results.clear();
        failures.clear();
        replies.clear();
        repliesFromOtherThread.clear();
        activity = new SdkActivity();
    }

    /** The field as it is while the activity is being rebuilt. */
    public static void clearActivity() { activity = null; }

    /** What a host method returns; null is a valid answer. Methods not set return null. */
    public static void setResult(String method, String result) {
        if (result == null) results.remove(method);
        else results.put(method, result);
    }

    /** The method throws an IllegalStateException with this message (null: it no longer throws). */
    public static void throwFrom(String method, String message) {
        if (message == null) failures.remove(method);
        else failures.put(method, message);
    }

    /**
     * Each call of the method sends these messages, one a line, each its name and after the first space
     * its argument: at once on the calling thread, or in order on a new thread of their own.
     */
    public static void replyTo(String method, String messages, boolean fromOtherThread) {
        replies.put(method, messages);
        repliesFromOtherThread.put(method, fromOtherThread);
    }

    /** Waits until every reply thread started so far has sent its messages. */
    public static void awaitReplies() {
        List<Thread> started;
        synchronized (replying) {
            started = new ArrayList<>(replying);
            replying.clear();
        }
        for (Thread t : started) {
            try {
                t.join();
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                return;
            }
        }
    }

    /** The calls recorded since the last take, in order; strings quoted, non-ASCII written as \\uXXXX. */
    public static String[] takeCalls() {
        synchronized (calls) {
            String[] taken = calls.toArray(new String[0]);
            calls.clear();
            return taken;
        }
    }

    /**
     * From now on every string and array the game passes in, and every string handed back to it, is
     * watched: once the game is done with them nothing should keep them alive.
     */
    public static void watchObjects() {
        synchronized (watched) {
            watched.clear();
        }
        watching = true;
    }

    /**
     * Ends the watch with a full collection and returns how many objects were watched and how many of
     * them something (a reference the game forgot to release, say) still keeps reachable.
     */
    public static int[] collectWatched() {
        watching = false;
        System.gc();
        synchronized (watched) {
            int reachable = 0;
            for (WeakReference<Object> w : watched) if (w.get() != null) ++reachable;
            int[] counts = {watched.size(), reachable};
            watched.clear();
            return counts;
        }
    }

    /** Sends one message on the calling thread. */
    public static void send(String name, String argument) { GameBridge.sendMessage(name, argument); }

    /**
     * Sends `perThread` messages from each of `threads` threads started together: thread i sends the
     * name "T" + i with the arguments "0", "1", ... in order. Returns when every thread has finished.
     */
    public static void sendFromThreads(int threads, final int perThread) throws InterruptedException {
        final Thread[] senders = new Thread[threads];
        final java.util.concurrent.CountDownLatch start = new java.util.concurrent.CountDownLatch(1);
        for (int i = 0; i < threads; ++i) {
            final String name = "T" + i;
            senders[i] = new Thread(() -> {
                try {
                    start.await();
                } catch (InterruptedException e) {
                    return;
                }
                for (int n = 0; n < perThread; ++n) GameBridge.sendMessage(name, Integer.toString(n));
            });
            senders[i].start();
        }
        start.countDown();
        for (Thread t : senders) t.join();
    }

    // ---- Inside.

    private static String answer(String method, String call) {
        synchronized (calls) {
            calls.add(call);
        }
        String messages = replies.get(method);
        if (messages != null) {
            if (Boolean.TRUE.equals(repliesFromOtherThread.get(method))) {
                Thread t = new Thread(() -> sendAll(messages));
                synchronized (replying) {
                    replying.add(t);
                }
                t.start();
            } else {
                sendAll(messages);
            }
        }
        String failure = failures.get(method);
        if (failure != null) throw new IllegalStateException(failure);
        String result = results.get(method);
        if (result == null || !watching) return result;
        // A string of its own, so that only the game's reference can keep it alive.
        String handedBack = new String(result);
        watch(handedBack);
        return handedBack;
    }

    private static void watch(Object... objects) {
        if (!watching) return;
        synchronized (watched) {
            for (Object o : objects) if (o != null) watched.add(new WeakReference<>(o));
        }
    }

    private static void sendAll(String messages) {
        for (String line : messages.split("\n")) {
            if (line.isEmpty()) continue;
            int space = line.indexOf(' ');
            if (space < 0) GameBridge.sendMessage(line, "");
            else GameBridge.sendMessage(line.substring(0, space), line.substring(space + 1));
        }
    }

    private static String quoted(String text) {
        if (text == null) return "null";
        StringBuilder out = new StringBuilder("\"");
        for (int i = 0; i < text.length(); ++i) {
            char c = text.charAt(i);
            if (c >= 0x20 && c < 0x7F && c != '\\' && c != '"') out.append(c);
            else out.append(String.format("\\u%04X", (int) c));
        }
        return out.append('"').toString();
    }
}
