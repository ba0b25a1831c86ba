<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eu_ES" sourcelanguage="es">
<context>
    <name>Application</name>
    <message>
        <source>no se puede abrir la pantalla (DISPLAY sin definir o sin respuesta)</source>
        <translation>ezin da pantaila ireki (DISPLAY zehaztu gabe dago edo ez du erantzuten)</translation>
    </message>
    <message>
        <source>se ha perdido la conexión con la pantalla</source>
        <translation>pantailarekiko konexioa galdu da</translation>
    </message>
    <message>
        <source>no se puede cargar el complemento de plataforma de Qt: %1</source>
        <extracomment>Qt&apos;s platform plugin could not be found or loaded; %1 is Qt&apos;s own reason, in English.</extracomment>
        <translation>ezin da Qt-ren plataforma-plugina kargatu: %1</translation>
    </message>
</context>
<context>
    <name>ErrorWording</name>
    <message>
        <source>Error en tiempo de ejecución:

%1</source>
        <extracomment>The message box of an error in the program; %1 is what the error says of itself.</extracomment>
        <translation>Exekuzio-errorea:

%1</translation>
    </message>
    <message>
        <source>Error en tiempo de ejecución.</source>
        <translation>Exekuzio-errorea.</translation>
    </message>
    <message>
        <source>Error %1 en tiempo de ejecución:

Desbordamiento.</source>
        <extracomment>The message box of an overflow in a computation; %1 is the error&apos;s number.</extracomment>
        <translation>%1 exekuzio-errorea:

Gainezkatzea.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Salir</source>
        <translation>Irten</translation>
    </message>
    <message>
        <source>Continuar</source>
        <translation>Jarraitu</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Suma Recursiva</source>
        <translation>Batura errekurtsiboa</translation>
    </message>
    <message>
        <source>Producto Recursivo</source>
        <translation>Biderkadura errekurtsiboa</translation>
    </message>
    <message>
        <source>Potencia Recursiva</source>
        <translation>Berretura errekurtsiboa</translation>
    </message>
    <message>
        <source>Raiz Cuadrada Recursiva</source>
        <translation>Erro karratu errekurtsiboa</translation>
    </message>
    <message>
        <source>Fibonacci</source>
        <translation>Fibonacci</translation>
    </message>
    <message>
        <source>Torres de Hanoi</source>
        <translation>Hanoiko dorreak</translation>
    </message>
    <message>
        <source>Programas Recursivos</source>
        <translation>Programa errekurtsiboak</translation>
    </message>
    <message>
        <source>Regresar</source>
        <translation>Itzuli</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Introducir Número Natural:</source>
        <translation>Sartu zenbaki arrunt bat:</translation>
    </message>
    <message>
        <source>La Suma Recursiva es:</source>
        <translation>Batura errekurtsiboa:</translation>
    </message>
    <message>
        <source>Regresar</source>
        <translation>Itzuli</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Introducir Número Natural:</source>
        <translation>Sartu zenbaki arrunt bat:</translation>
    </message>
    <message>
        <source>El Producto Recursivo es:</source>
        <translation>Biderkadura errekurtsiboa:</translation>
    </message>
    <message>
        <source>Regresar</source>
        <translation>Itzuli</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Regresar</source>
        <translation>Itzuli</translation>
    </message>
    <message>
        <source>La Potencia Recursiva es:</source>
        <translation>Berretura errekurtsiboa:</translation>
    </message>
    <message>
        <source>Introducir Número Natural:</source>
        <translation>Sartu zenbaki arrunt bat:</translation>
    </message>
    <message>
        <source>Introducir Potencia:</source>
        <translation>Sartu berretzailea:</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Regresar</source>
        <translation>Itzuli</translation>
    </message>
    <message>
        <source>La Raíz Cuadrada Recursiva es:</source>
        <translation>Erro karratu errekurtsiboa:</translation>
    </message>
    <message>
        <source>Introducir Número Natural:</source>
        <translation>Sartu zenbaki arrunt bat:</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Regresar</source>
        <translation>Itzuli</translation>
    </message>
    <message>
        <source>La Serie de Fibonacci es:</source>
        <translation>Fibonacciren zenbakia:</translation>
    </message>
    <message>
        <source>Introducir Número Natural:</source>
        <translation>Sartu zenbaki arrunt bat:</translation>
    </message>
</context>
<context>
    <name>Form8</name>
    <message>
        <source>Introducir Número de discos:</source>
        <translation>Sartu disko kopurua:</translation>
    </message>
    <message>
        <source>El orden de movimiento de los discos es:</source>
        <translation>Diskoak ordena honetan mugitzen dira:</translation>
    </message>
    <message>
        <source>Regresar</source>
        <translation>Itzuli</translation>
    </message>
    <message>
        <source>Mover disco %1 desde %2 hasta %3</source>
        <extracomment>One move of the list: %1 is the disc&apos;s number, %2 the peg that it leaves and %3 the peg that it goes to (the pegs are A, B and C).</extracomment>
        <translation>Eraman %1. diskoa %2-tik %3-ra</translation>
    </message>
</context>
<context>
    <name>ScreenList</name>
    <message>
        <source>Ondaval. Quenrath.</source>
        <translation>Ondaval. Quenrath.</translation>
    </message>
    <message>
        <source>Suma Recursiva. Quenrath</source>
        <translation>Batura errekurtsiboa. Quenrath</translation>
    </message>
    <message>
        <source>Producto Recursivo. Quenrath.</source>
        <translation>Biderkadura errekurtsiboa. Quenrath.</translation>
    </message>
    <message>
        <source>Potencia Recursiva. Quenrath.</source>
        <translation>Berretura errekurtsiboa. Quenrath.</translation>
    </message>
    <message>
        <source>Raíz Cuadrada. Quenrath.</source>
        <translation>Erro karratua. Quenrath.</translation>
    </message>
    <message>
        <source>Serie de Fibonacci. Quenrath.</source>
        <translation>Fibonacciren segida. Quenrath.</translation>
    </message>
    <message>
        <source>Torres de Hanoi. Quenrath.</source>
        <translation>Hanoiko dorreak. Quenrath.</translation>
    </message>
</context>
</TS>
