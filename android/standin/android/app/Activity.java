package android.app;

/**
 * The desktop has no Android library. The stand-in host activity derives from this empty class of the
 * same name, so that its static field has the declared type the game looks up on a phone.
 */
public class Activity {}
