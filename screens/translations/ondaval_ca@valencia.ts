<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES@valencia" sourcelanguage="es">
<context>
    <name>Application</name>
    <message>
        <source>no se puede abrir la pantalla (DISPLAY sin definir o sin respuesta)</source>
        <translation>no es pot obrir la pantalla (DISPLAY sense definir o sense resposta)</translation>
    </message>
    <message>
        <source>se ha perdido la conexión con la pantalla</source>
        <translation>s&apos;ha perdut la connexió amb la pantalla</translation>
    </message>
    <message>
        <source>no se puede cargar el complemento de plataforma de Qt: %1</source>
        <extracomment>Qt&apos;s platform plugin could not be found or loaded; %1 is Qt&apos;s own reason, in English.</extracomment>
        <translation>no es pot carregar el connector de plataforma de Qt: %1</translation>
    </message>
</context>
<context>
    <name>ErrorWording</name>
    <message>
        <source>Error en tiempo de ejecución:

%1</source>
        <extracomment>The message box of an error in the program; %1 is what the error says of itself.</extracomment>
        <translation>Error en temps d&apos;execució:

%1</translation>
    </message>
    <message>
        <source>Error en tiempo de ejecución.</source>
        <translation>Error en temps d&apos;execució.</translation>
    </message>
    <message>
        <source>Error %1 en tiempo de ejecución:

Desbordamiento.</source>
        <extracomment>The message box of an overflow in a computation; %1 is the error&apos;s number.</extracomment>
        <translation>Error %1 en temps d&apos;execució:

Desbordament.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Salir</source>
        <translation>Eixir</translation>
    </message>
    <message>
        <source>Continuar</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Suma Recursiva</source>
        <translation>Suma recursiva</translation>
    </message>
    <message>
        <source>Producto Recursivo</source>
        <translation>Producte recursiu</translation>
    </message>
    <message>
        <source>Potencia Recursiva</source>
        <translation>Potència recursiva</translation>
    </message>
    <message>
        <source>Raiz Cuadrada Recursiva</source>
        <translation>Arrel quadrada recursiva</translation>
    </message>
    <message>
        <source>Fibonacci</source>
        <translation>Fibonacci</translation>
    </message>
    <message>
        <source>Torres de Hanoi</source>
        <translation>Torres de Hanoi</translation>
    </message>
    <message>
        <source>Programas Recursivos</source>
        <translation>Programes recursius</translation>
    </message>
    <message>
        <source>Regresar</source>
        <translation>Tornar</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Introducir Número Natural:</source>
        <translation>Introduir nombre natural:</translation>
    </message>
    <message>
        <source>La Suma Recursiva es:</source>
        <translation>La suma recursiva és:</translation>
    </message>
    <message>
        <source>Regresar</source>
        <translation>Tornar</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Introducir Número Natural:</source>
        <translation>Introduir nombre natural:</translation>
    </message>
    <message>
        <source>El Producto Recursivo es:</source>
        <translation>El producte recursiu és:</translation>
    </message>
    <message>
        <source>Regresar</source>
        <translation>Tornar</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Regresar</source>
        <translation>Tornar</translation>
    </message>
    <message>
        <source>La Potencia Recursiva es:</source>
        <translation>La potència recursiva és:</translation>
    </message>
    <message>
        <source>Introducir Número Natural:</source>
        <translation>Introduir nombre natural:</translation>
    </message>
    <message>
        <source>Introducir Potencia:</source>
        <translation>Introduir l&apos;exponent:</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Regresar</source>
        <translation>Tornar</translation>
    </message>
    <message>
        <source>La Raíz Cuadrada Recursiva es:</source>
        <translation>L&apos;arrel quadrada recursiva és:</translation>
    </message>
    <message>
        <source>Introducir Número Natural:</source>
        <translation>Introduir nombre natural:</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Regresar</source>
        <translation>Tornar</translation>
    </message>
    <message>
        <source>La Serie de Fibonacci es:</source>
        <translation>Nombre de Fibonacci:</translation>
    </message>
    <message>
        <source>Introducir Número Natural:</source>
        <translation>Introduir nombre natural:</translation>
    </message>
</context>
<context>
    <name>Form8</name>
    <message>
        <source>Introducir Número de discos:</source>
        <translation>Introduir el nombre de discos:</translation>
    </message>
    <message>
        <source>El orden de movimiento de los discos es:</source>
        <translation>L&apos;orde de moviment dels discos és:</translation>
    </message>
    <message>
        <source>Regresar</source>
        <translation>Tornar</translation>
    </message>
    <message>
        <source>Mover disco %1 desde %2 hasta %3</source>
        <extracomment>One move of the list: %1 is the disc&apos;s number, %2 the peg that it leaves and %3 the peg that it goes to (the pegs are A, B and C).</extracomment>
        <translation>Moure el disc %1 del pal %2 al %3</translation>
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
        <translation>Suma recursiva. Quenrath</translation>
    </message>
    <message>
        <source>Producto Recursivo. Quenrath.</source>
        <translation>Producte recursiu. Quenrath.</translation>
    </message>
    <message>
        <source>Potencia Recursiva. Quenrath.</source>
        <translation>Potència recursiva. Quenrath.</translation>
    </message>
    <message>
        <source>Raíz Cuadrada. Quenrath.</source>
        <translation>Arrel quadrada. Quenrath.</translation>
    </message>
    <message>
        <source>Serie de Fibonacci. Quenrath.</source>
        <translation>Successió de Fibonacci. Quenrath.</translation>
    </message>
    <message>
        <source>Torres de Hanoi. Quenrath.</source>
        <translation>Torres de Hanoi. Quenrath.</translation>
    </message>
</context>
</TS>
