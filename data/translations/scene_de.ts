<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GraphicsScene</name>
    <message>
        <source>Warnning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>This page had another item.
Please create another page!</source>
        <translation>Diese Seite enthält bereits ein anderes Element.
Bitte legen Sie eine neue Seite an!</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
</context>
<context>
    <name>ScreenWid</name>
    <message>
        <source>Warnning!</source>
        <translation>Warnung!</translation>
    </message>
    <message>
        <source>There are too many Control-Items!</source>
        <translation>Zu viele Steuerelemente!</translation>
    </message>
</context>
<context>
    <name>SecondUI</name>
    <message>
        <source>Warnning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>The setting dialog of this button is not available yet.</source>
        <translation>Der Einstellungsdialog dieser Schaltfläche ist noch nicht verfügbar.</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>CurtainBackUI</name>
    <message>
        <source>back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
</TS>
