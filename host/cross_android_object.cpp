#include "host/cross_android_object.h"

// Without a host there is nothing to vibrate.
void CrossAndroidObject::deviceShock() {}
