#pragma once
#include "app/command_line.h"

// --bench: plays with the autoplay bot and reports the frame update time, the processor time of a
// placement's follow-up, the draw time of a frame, the start-up time and the autoplay throughput.
int RunBench(const CommandLine& options);
