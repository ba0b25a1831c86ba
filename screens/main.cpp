#include "application.h"
#include "errorreport.h"
#include "formfactory.h"
#include "navigator.h"

int main(int argc, char *argv[])
{
    Application application(argc, argv);
    toolkit::Navigator navigator(createForm);
    toolkit::runHandler([&] { navigator.start(); });
    return application.exec();
}
