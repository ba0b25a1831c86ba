#include "application.h"
#include "formfactory.h"
#include "navigator.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    toolkit::Navigator navigator(createForm);
    return application.run(navigator);
}
