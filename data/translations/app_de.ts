<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MainWindow</name>
    <message>
        <source>Configration Tool </source>
        <translation>Konfigurationswerkzeug </translation>
    </message>
</context>
</TS>
