#pragma once
// The phone shapes the game is laid out for, in pixels: a tall phone, the reference 9:16 phone and a
// tablet-like 3:4 screen.
struct PhoneShape {
    int width, height;
};
inline constexpr PhoneShape kPhoneShapes[] = {{1080, 2340}, {1080, 1920}, {1536, 2048}};
