/* The reference library's small battery on one linear generator, for the side-by-side
 * timing in vergleich.sh. Not built by default and no dependency of the project: the
 * library is not in Debian; build it from its public source and name its prefix.
 *
 *   kleine_batterie minstd   x(n+1) = 16807 x(n) mod (2^31 - 1), start 12345
 *   kleine_batterie 2hoch32  x(n+1) = (1664525 x(n) + 1013904223) mod 2^32, start 12345
 */
#include "bbattery.h"
#include "ulcg.h"
#include "unif01.h"

#include <stdio.h>
#include <string.h>

int main(int argc, char **argv) {
    unif01_Gen *gen = NULL;
    if (argc == 2 && strcmp(argv[1], "minstd") == 0) {
        gen = ulcg_CreateLCG(2147483647L, 16807L, 0L, 12345L);
    } else if (argc == 2 && strcmp(argv[1], "2hoch32") == 0) {
        gen = ulcg_CreateLCG2e32(1664525UL, 1013904223UL, 12345UL);
    } else {
        fprintf(stderr, "Aufruf: %s minstd|2hoch32\n", argv[0]);
        return 2;
    }
    bbattery_SmallCrush(gen);
    ulcg_DeleteGen(gen);
    return 0;
}
