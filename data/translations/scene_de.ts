<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CurtainBackUI</name>
    <message>
        <location filename="../../scene/curtainbackui.cpp" line="+19"/>
        <source>back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>GraphicsScene</name>
    <message>
        <location filename="../../scene/graphicsscene.cpp" line="+307"/>
        <source>Warnning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This page had another item.
Please create another page!</source>
        <translation>Diese Seite enthält bereits ein anderes Element.
Bitte legen Sie eine neue Seite an!</translation>
    </message>
    <message>
        <location line="+201"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>ScreenWid</name>
    <message>
        <location filename="../../scene/screenwid.cpp" line="+187"/>
        <source>Warnning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are too many Control-Items!</source>
        <translation>Zu viele Steuerelemente!</translation>
    </message>
</context>
<context>
    <name>SecondUI</name>
    <message>
        <location filename="../../scene/secondui.cpp" line="+127"/>
        <source>open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
</TS>
