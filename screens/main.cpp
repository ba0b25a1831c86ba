#include "application.h"
#include "errorreport.h"
#include "formfactory.h"
#include "navigator.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("ondaval: no se puede abrir la pantalla (DISPLAY sin definir o sin respuesta)\n",
                   stderr);
        return 1;
    }
    Application application(argc, argv);
    toolkit::Navigator navigator(createForm);
    toolkit::runHandler([&] { navigator.start(); });
    return application.exec();
}
