#pragma once
// The game's only door to the host. Until the host transports are in, there is no host: calls do nothing.
class CrossAndroidObject {
public:
    static void deviceShock();
};
