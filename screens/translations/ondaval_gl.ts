<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl_ES" sourcelanguage="es">
<context>
    <name>Application</name>
    <message>
        <source>no se puede abrir la pantalla (DISPLAY sin definir o sin respuesta)</source>
        <translation>non se pode abrir a pantalla (DISPLAY sen definir ou sen resposta)</translation>
    </message>
    <message>
        <source>se ha perdido la conexión con la pantalla</source>
        <translation>perdeuse a conexión coa pantalla</translation>
    </message>
    <message>
        <source>no se puede cargar el complemento de plataforma de Qt: %1</source>
        <extracomment>Qt&apos;s platform plugin could not be found or loaded; %1 is Qt&apos;s own reason, in English.</extracomment>
        <translation>non se pode cargar o complemento de plataforma de Qt: %1</translation>
    </message>
</context>
<context>
    <name>ErrorWording</name>
    <message>
        <source>Error en tiempo de ejecución:

%1</source>
        <extracomment>The message box of an error in the program; %1 is what the error says of itself.</extracomment>
        <translation>Erro en tempo de execución:

%1</translation>
    </message>
    <message>
        <source>Error en tiempo de ejecución.</source>
        <translation>Erro en tempo de execución.</translation>
    </message>
    <message>
        <source>Error %1 en tiempo de ejecución:

Desbordamiento.</source>
        <extracomment>The message box of an overflow in a computation; %1 is the error&apos;s number.</extracomment>
        <translation>Erro %1 en tempo de execución:

Desbordamento.</translation>
    </message>
</context>
<context>
    <name>Form1</name>
    <message>
        <source>Salir</source>
        <translation>Saír</translation>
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
        <translation>Produto recursivo</translation>
    </message>
    <message>
        <source>Potencia Recursiva</source>
        <translation>Potencia recursiva</translation>
    </message>
    <message>
        <source>Raiz Cuadrada Recursiva</source>
        <translation>Raíz cadrada recursiva</translation>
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
        <translation>Programas recursivos</translation>
    </message>
    <message>
        <source>Regresar</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>Form3</name>
    <message>
        <source>Introducir Número Natural:</source>
        <translation>Introducir número natural:</translation>
    </message>
    <message>
        <source>La Suma Recursiva es:</source>
        <translation>A suma recursiva é:</translation>
    </message>
    <message>
        <source>Regresar</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>Form4</name>
    <message>
        <source>Introducir Número Natural:</source>
        <translation>Introducir número natural:</translation>
    </message>
    <message>
        <source>El Producto Recursivo es:</source>
        <translation>O produto recursivo é:</translation>
    </message>
    <message>
        <source>Regresar</source>
        <translation>Volver</translation>
    </message>
</context>
<context>
    <name>Form5</name>
    <message>
        <source>Regresar</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>La Potencia Recursiva es:</source>
        <translation>A potencia recursiva é:</translation>
    </message>
    <message>
        <source>Introducir Número Natural:</source>
        <translation>Introducir número natural:</translation>
    </message>
    <message>
        <source>Introducir Potencia:</source>
        <translation>Introducir o expoñente:</translation>
    </message>
</context>
<context>
    <name>Form6</name>
    <message>
        <source>Regresar</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>La Raíz Cuadrada Recursiva es:</source>
        <translation>A raíz cadrada recursiva é:</translation>
    </message>
    <message>
        <source>Introducir Número Natural:</source>
        <translation>Introducir número natural:</translation>
    </message>
</context>
<context>
    <name>Form7</name>
    <message>
        <source>Regresar</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>La Serie de Fibonacci es:</source>
        <translation>Número de Fibonacci:</translation>
    </message>
    <message>
        <source>Introducir Número Natural:</source>
        <translation>Introducir número natural:</translation>
    </message>
</context>
<context>
    <name>Form8</name>
    <message>
        <source>Introducir Número de discos:</source>
        <translation>Introducir o número de discos:</translation>
    </message>
    <message>
        <source>El orden de movimiento de los discos es:</source>
        <translation>A orde de movemento dos discos é:</translation>
    </message>
    <message>
        <source>Regresar</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Mover disco %1 desde %2 hasta %3</source>
        <extracomment>One move of the list: %1 is the disc&apos;s number, %2 the peg that it leaves and %3 the peg that it goes to (the pegs are A, B and C).</extracomment>
        <translation>Mover o disco %1 desde %2 ata %3</translation>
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
        <translation>Produto recursivo. Quenrath.</translation>
    </message>
    <message>
        <source>Potencia Recursiva. Quenrath.</source>
        <translation>Potencia recursiva. Quenrath.</translation>
    </message>
    <message>
        <source>Raíz Cuadrada. Quenrath.</source>
        <translation>Raíz cadrada. Quenrath.</translation>
    </message>
    <message>
        <source>Serie de Fibonacci. Quenrath.</source>
        <translation>Sucesión de Fibonacci. Quenrath.</translation>
    </message>
    <message>
        <source>Torres de Hanoi. Quenrath.</source>
        <translation>Torres de Hanoi. Quenrath.</translation>
    </message>
</context>
</TS>
