#include <cstdio>

int main() {
    std::puts("Coral Blocks");
    return 0;
}
