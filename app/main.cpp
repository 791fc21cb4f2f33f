/*
 * Builds the application object and returns the starter's result as the exit code.
 */
#include "Application.h"
#include "contactdetails.h"
#include "starter.h"

int main(int argc, char **argv)
{
    shell::Application app(argc, argv);
    return shell::starter(app, &editor::contactdetails::create);
}
