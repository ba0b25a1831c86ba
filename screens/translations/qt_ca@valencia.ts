<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES@valencia" sourcelanguage="en">
<context>
    <name>QLineEdit</name>
    <message>
        <source>Delete</source>
        <translation>Suprimix</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Desplaça ací</translation>
    </message>
</context>
<context>
    <name>QWidgetTextControl</name>
    <message>
        <source>Delete</source>
        <translation>Suprimix</translation>
    </message>
</context>
</TS>
