#include "Application.h"
#include "starter.h"
#include "contactdetails.h"

int main(int argc, char **argv)
{
    shell::Application app(argc, argv);
    return shell::starter(app, &editor::contactdetails::create);
}
