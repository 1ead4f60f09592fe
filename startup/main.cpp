/*
 * Hands the platform the program's entry and its early start work.
 */
#include "platform/ui/Application.h"
#include "startup/ProgramEntry.h"

int main(int, char** argv) {
    return velmora::platform::runApplication(argv[0], velmora::startup::programEntry, velmora::startup::startAhead);
}
