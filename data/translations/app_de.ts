<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ControlDockWidget</name>
    <message>
        <location filename="../../app/controldockwidget.cpp" line="+12"/>
        <source>Controls window</source>
        <translation>Steuerelementfenster</translation>
    </message>
</context>
<context>
    <name>LayoutDivideControls</name>
    <message>
        <location filename="../../app/layoutdividecontrols.cpp" line="+47"/>
        <source>Divide-line tool bar</source>
        <translation>Werkzeugleiste Trennlinien</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Circle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Color-Block</source>
        <translation>Farbblock</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow.cpp" line="+259"/>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>   Layout:</source>
        <translation>   Layout:</translation>
    </message>
    <message>
        <location line="-271"/>
        <source>&amp;Control window</source>
        <translation>&amp;Steuerelementfenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Address window</source>
        <translation>&amp;Adressfenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit window</source>
        <translation>&amp;Bearbeitungsfenster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Property window</source>
        <translation>&amp;Eigenschaftenfenster</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>The program restarts to change the language. The address list is not kept over a restart: its addresses are gone afterwards.</source>
        <translation>Das Programm startet neu, um die Sprache zu wechseln. Die Adressliste bleibt über einen Neustart nicht erhalten: Die Adressen darin sind danach verloren.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Addresses in the list: %1</source>
        <translation>Adressen in der Liste: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 keeps them in a file.</source>
        <translation>Mit „%1“ lassen sie sich in einer Datei sichern.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restart now?</source>
        <translation>Jetzt neu starten?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change the language</source>
        <translation>Sprache wechseln</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Configuration Tool </source>
        <translation>Konfigurationswerkzeug </translation>
    </message>
    <message>
        <location line="+48"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New Project</source>
        <translation>&amp;Neues Projekt</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>&amp;Open Project</source>
        <translation>Projekt ö&amp;ffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Recent Projects</source>
        <translation>&amp;Letzte Projekte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import Group Addresses</source>
        <translation>Gruppenadressen &amp;importieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export Group Addresses</source>
        <translation>Gruppenadressen e&amp;xportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save &amp;As</source>
        <translation>Speichern &amp;unter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy to &amp;USB Drive</source>
        <translation>Auf USB-Laufwerk &amp;kopieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Close Project</source>
        <translation>Projekt s&amp;chließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export &amp;Messages</source>
        <translation>&amp;Telegramme exportieren</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;General Settings</source>
        <translation>&amp;Allgemeine Einstellungen</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>&amp;User Manual</source>
        <translation>&amp;Benutzerhandbuch</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Tool bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1"/>
        <source>General Settings</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <location line="+262"/>
        <source>Addr. window</source>
        <translation>Adressfenster</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Group addr. window</source>
        <translation>Gruppenadressfenster</translation>
    </message>
    <message>
        <location line="+228"/>
        <location line="+30"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot write %1: %2
The program starts again in its present language.</source>
        <translation>%1 kann nicht geschrieben werden: %2
Das Programm startet in seiner jetzigen Sprache neu.</translation>
    </message>
    <message>
        <location line="+31"/>
        <location line="+6"/>
        <source>User manual</source>
        <translation>Benutzerhandbuch</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>The user manual %1 is missing.</source>
        <translation>Das Benutzerhandbuch %1 fehlt.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>No program to show PDF files was found. The user manual is %1.</source>
        <translation>Es wurde kein Programm zum Anzeigen von PDF-Dateien gefunden. Das Benutzerhandbuch liegt unter %1.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>  &amp;Property window</source>
        <translation>  &amp;Eigenschaftenfenster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  &amp;Control window</source>
        <translation>  &amp;Steuerelementfenster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  &amp;Address window</source>
        <translation>  &amp;Adressfenster</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  &amp;Edit window</source>
        <translation>  &amp;Bearbeitungsfenster</translation>
    </message>
    <message>
        <location line="-116"/>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>MyDatabase</name>
    <message>
        <location filename="../../app/protolsetting.cpp" line="+85"/>
        <source>Protocol setting</source>
        <translation>Protokolleinstellung</translation>
    </message>
</context>
<context>
    <name>PageDockWidget</name>
    <message>
        <location filename="../../app/pagedockwidget.cpp" line="+12"/>
        <source>Edit window</source>
        <translation>Bearbeitungsfenster</translation>
    </message>
</context>
<context>
    <name>PageEditWidget</name>
    <message>
        <location filename="../../app/pageeditwidget.cpp" line="+59"/>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>page </source>
        <translation>Seite </translation>
    </message>
    <message>
        <location line="+79"/>
        <location line="+5"/>
        <source>Delete the page</source>
        <translation>Seite löschen</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Deleting the page &quot;%1&quot; also deletes every control on it.

Controls on the page: %2

Delete the page?</source>
        <translation>Das Löschen der Seite „%1“ löscht auch jedes Steuerelement auf ihr.

Steuerelemente auf der Seite: %2

Seite löschen?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Keep the page</source>
        <translation>Seite behalten</translation>
    </message>
</context>
<context>
    <name>ProtolSetting</name>
    <message>
        <location filename="../../app/protolsetting.cpp" line="-65"/>
        <source>Please choose the bus protocol of the project:</source>
        <translation>Bitte wählen Sie das Busprotokoll des Projekts:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>KNX protocol</source>
        <translation>KNX-Protokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RS485 protocol</source>
        <translation>RS485-Protokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>UnfitValues</name>
    <message>
        <location filename="../../app/unfitvalues.cpp" line="+64"/>
        <source>The length of a curtain on the page &quot;%1&quot; is not the one byte that its button type, the slider, sends. In the property tree, choose buttons as its button type and then the slider again, then save again.</source>
        <translation>Die Länge eines Vorhangs auf der Seite „%1“ ist nicht das eine Byte, das seine Tastenart, der Schieberegler, sendet. Wählen Sie im Eigenschaftenfenster als Tastenart zuerst Tasten und dann wieder den Schieberegler, und speichern Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>A control on page %1 holds a value its length cannot carry. Put the value or the length right in the property tree, then save again.</source>
        <translation>Ein Steuerelement auf Seite %1 enthält einen Wert, den seine Länge nicht aufnehmen kann. Korrigieren Sie den Wert oder die Länge im Eigenschaftenfenster und speichern Sie dann erneut.</translation>
    </message>
</context>
<context>
    <name>ViewDockWidget</name>
    <message>
        <location filename="../../app/viewdockwidget.cpp" line="+13"/>
        <source>Properties window</source>
        <translation>Eigenschaftenfenster</translation>
    </message>
</context>
</TS>
