// The program's entry point.
#include "frontend/mainloop.h"
#include "frontend/startup.h"

int main(int argc, char** argv) {
    startProgram(argc, argv);
    mainLoop();
}
