<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="es">
<context>
    <name>Application</name>
    <message>
        <source>no se puede abrir la pantalla (DISPLAY sin definir o sin respuesta)</source>
        <translation>cannot open the display (DISPLAY not set or not answering)</translation>
    </message>
    <message>
        <source>se ha perdido la conexión con la pantalla</source>
        <translation>the connection to the display was lost</translation>
    </message>
    <message>
        <source>no se puede cargar el complemento de plataforma de Qt: %1</source>
        <extracomment>Qt&apos;s platform plugin could not be found or loaded; %1 is Qt&apos;s own reason, in English.</extracomment>
        <translation>cannot load Qt&apos;s platform plugin: %1</translation>
    </message>
</context>
<context>
    <name>ErrorWording</name>
    <message>
        <source>Error en tiempo de ejecución:

%1</source>
        <extracomment>The message box of an error in the program; %1 is what the error says of itself.</extracomment>
        <translation>Run-time error:

%1</translation>
    </message>
    <message>
        <source>Error en tiempo de ejecución.</source>
        <translation>Run-time error.</translation>
    </message>
    <message>
        <source>Error %1 en tiempo de ejecución:

Desbordamiento.</source>
        <extracomment>The message box of an overflow in a computation; %1 is the error&apos;s number.</extracomment>
        <translation>Run-time error %1:

Overflow.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Continuar</source>
        <translation>Continue</translation>
    </message>
</context>
<context>
    <name>Form2</name>
    <message>
        <source>Suma Recursiva</source>
        <translation>Recursive Sum</translation>
    </message>
    <message>
        <source>Producto Recursivo</source>
        <translation>Recursive Product</translation>
    </message>
    <message>
        <source>Potencia Recursiva</source>
        <translation>Recursive Power</translation>
    </message>
    <message>
        <source>Raiz Cuadrada Recursiva</source>
        <translation>Recursive Square Root</translation>
    </message>
    <message>
        <source>Fibonacci</source>
        <translation>Fibonacci</translation>
    </message>
    <message>
        <source>Torres de Hanoi</source>
        <translation>Towers of Hanoi</translation>
    </message>
    <message>
        <source>Programas Recursivos</source>
        <translation>Recursive Programs</translation>
    </message>
    <message>
        <source>Regresar</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Introducir Número Natural:</source>
        <translation>Enter a natural number:</translation>
    </message>
    <message>
        <source>La Suma Recursiva es:</source>
        <translation>The recursive sum is:</translation>
    </message>
    <message>
        <source>Regresar</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Introducir Número Natural:</source>
        <translation>Enter a natural number:</translation>
    </message>
    <message>
        <source>El Producto Recursivo es:</source>
        <translation>The recursive product is:</translation>
    </message>
    <message>
        <source>Regresar</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Regresar</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>La Potencia Recursiva es:</source>
        <translation>The recursive power is:</translation>
    </message>
    <message>
        <source>Introducir Número Natural:</source>
        <translation>Enter a natural number:</translation>
    </message>
    <message>
        <source>Introducir Potencia:</source>
        <translation>Enter the exponent:</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Regresar</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>La Raíz Cuadrada Recursiva es:</source>
        <translation>The recursive square root is:</translation>
    </message>
    <message>
        <source>Introducir Número Natural:</source>
        <translation>Enter a natural number:</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Regresar</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>La Serie de Fibonacci es:</source>
        <translation>The Fibonacci number is:</translation>
    </message>
    <message>
        <source>Introducir Número Natural:</source>
        <translation>Enter a natural number:</translation>
    </message>
</context>
<context>
    <name>Form8</name>
    <message>
        <source>Introducir Número de discos:</source>
        <translation>Enter the number of discs:</translation>
    </message>
    <message>
        <source>El orden de movimiento de los discos es:</source>
        <translation>The discs move in this order:</translation>
    </message>
    <message>
        <source>Regresar</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Mover disco %1 desde %2 hasta %3</source>
        <extracomment>One move of the list: %1 is the disc&apos;s number, %2 the peg that it leaves and %3 the peg that it goes to (the pegs are A, B and C).</extracomment>
        <translation>Move disc %1 from %2 to %3</translation>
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
        <translation>Recursive Sum. Quenrath</translation>
    </message>
    <message>
        <source>Producto Recursivo. Quenrath.</source>
        <translation>Recursive Product. Quenrath.</translation>
    </message>
    <message>
        <source>Potencia Recursiva. Quenrath.</source>
        <translation>Recursive Power. Quenrath.</translation>
    </message>
    <message>
        <source>Raíz Cuadrada. Quenrath.</source>
        <translation>Square Root. Quenrath.</translation>
    </message>
    <message>
        <source>Serie de Fibonacci. Quenrath.</source>
        <translation>Fibonacci Sequence. Quenrath.</translation>
    </message>
    <message>
        <source>Torres de Hanoi. Quenrath.</source>
        <translation>Towers of Hanoi. Quenrath.</translation>
    </message>
</context>
</TS>
