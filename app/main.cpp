/*
 * Hands programEntry to runApplication and returns its result as exit code.
 */
#include "app/ProgramEntry.h"
#include "platform/ui/Application.h"

int main(int, char** argv) {
    return velmora::platform::runApplication(argv[0], velmora::app::programEntry);
}
