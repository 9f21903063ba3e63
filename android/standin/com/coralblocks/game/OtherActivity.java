package com.coralblocks.game;

import android.app.Activity;

/**
 * An activity that is not the host the game expects, for the transport's tests of calls that cannot be
 * made: it lacks most host methods, and the one it has of a host method's name returns another type.
 */
public class OtherActivity extends Activity {
    public static Activity activity = new OtherActivity();
    /** A static field of another type than Activity. */
    public static String notAnActivity = "text";

    public int getCountry() { return 7; }
}
