<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CurtainBackUI</name>
    <message>
        <location filename="../../scene/curtainbackui.cpp" line="+20"/>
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
        <location filename="../../scene/graphicsscene.cpp" line="+330"/>
        <location line="+8"/>
        <location line="+11"/>
        <location line="+320"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="-342"/>
        <source>This page already holds a control that fills the page.
Please add another page for it.</source>
        <translation>Diese Seite enthält bereits ein Steuerelement, das die ganze Seite füllt.
Bitte legen Sie dafür eine weitere Seite an.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A control that fills the page needs a page of its own, and this page already holds other controls.
Please add another page for it.</source>
        <translation>Ein Steuerelement, das die ganze Seite füllt, braucht eine eigene Seite, und diese Seite enthält bereits andere Steuerelemente.
Bitte legen Sie dafür eine weitere Seite an.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>An RS485 panel cannot store the %1 control.
Use it on a KNX panel.</source>
        <translation>Ein RS485-Panel kann kein Steuerelement vom Typ %1 speichern.
Verwenden Sie es auf einem KNX-Panel.</translation>
    </message>
    <message numerus="yes">
        <location line="+11"/>
        <source>The page &quot;%1&quot; already holds %n controls, as many as a page can hold.
Delete a control on it, or put this one on another page.</source>
        <translation>
            <numerusform>Die Seite „%1“ enthält bereits %n Steuerelement, so viele, wie eine Seite aufnehmen kann.
Löschen Sie dort ein Steuerelement oder platzieren Sie dieses auf einer anderen Seite.</numerusform>
            <numerusform>Die Seite „%1“ enthält bereits %n Steuerelemente, so viele, wie eine Seite aufnehmen kann.
Löschen Sie dort ein Steuerelement oder platzieren Sie dieses auf einer anderen Seite.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+209"/>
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
        <location line="+27"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>The copied control was made for %1 panels and cannot be pasted on this %2 panel.</source>
        <translation>Das kopierte Steuerelement wurde für %1-Panels erstellt und kann nicht in dieses %2-Panel eingefügt werden.</translation>
    </message>
</context>
<context>
    <name>ScreenWid</name>
    <message>
        <location filename="../../scene/screenwid.cpp" line="+189"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>There are too many controls on this page.</source>
        <translation>Auf dieser Seite sind zu viele Steuerelemente.</translation>
    </message>
</context>
<context>
    <name>SecondUI</name>
    <message>
        <location filename="../../scene/secondui.cpp" line="+126"/>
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
