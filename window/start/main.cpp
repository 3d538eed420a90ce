/*
 * Hands the arguments to RunProgram and returns its exit status.
 */
#include "program.h"

int main(int argc, char* argv[]) {
    return bitorama::RunProgram(argc, argv);
}
