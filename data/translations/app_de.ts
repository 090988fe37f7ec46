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
    <name>MainWindow</name>
    <message>
        <location filename="../../app/mainwindow.cpp" line="+53"/>
        <source>Control window(&amp;C)</source>
        <translation>Steuerelementfenster(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Addr window(&amp;A)</source>
        <translation>Adressfenster(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit window(&amp;E)</source>
        <translation>Bearbeitungsfenster(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Property window(&amp;P)</source>
        <translation>Eigenschaftenfenster(&amp;P)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Configration Tool </source>
        <translation>Konfigurationswerkzeug </translation>
    </message>
    <message>
        <location line="+49"/>
        <source>File(&amp;F)</source>
        <translation>Datei(&amp;F)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit(&amp;E)</source>
        <translation>Bearbeiten(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>View(&amp;V)</source>
        <translation>Ansicht(&amp;V)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language(&amp;L)</source>
        <translation>Sprache(&amp;L)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Help(&amp;H)</source>
        <translation>Hilfe(&amp;H)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New Project(&amp;N)</source>
        <translation>Neues Projekt(&amp;N)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Open Project(&amp;O)</source>
        <translation>Projekt öffnen(&amp;O)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Recent Projects(&amp;R)</source>
        <translation>Letzte Projekte(&amp;R)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import Group Addr.(&amp;I)</source>
        <translation>Gruppenadressen importieren(&amp;I)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Export Group Addr.(&amp;E)</source>
        <translation>Gruppenadressen exportieren(&amp;E)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save(&amp;S)</source>
        <translation>Speichern(&amp;S)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save As(&amp;A)</source>
        <translation>Speichern unter(&amp;A)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy to Udisk(&amp;U)</source>
        <translation>Auf USB-Laufwerk kopieren(&amp;U)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close Project(&amp;C)</source>
        <translation>Projekt schließen(&amp;C)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit(&amp;Q)</source>
        <translation>Beenden(&amp;Q)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export messages(&amp;E)</source>
        <translation>Telegramme exportieren(&amp;E)</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>General configure(&amp;G)</source>
        <translation>Allgemeine Einstellungen(&amp;G)</translation>
    </message>
    <message>
        <location line="+5"/>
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
        <location line="+5"/>
        <source>User Manual(&amp;U)</source>
        <translation>Benutzerhandbuch(&amp;U)</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>ToolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+1"/>
        <source>General Setting</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>   Layout:</source>
        <translation>   Layout:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>ToolBar_divider</source>
        <translation>Werkzeugleiste Teilung</translation>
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
        <source>Cycle</source>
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
    <message>
        <location line="+253"/>
        <source>Addr. window</source>
        <translation>Adressfenster</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Group addr. window</source>
        <translation>Gruppenadressfenster</translation>
    </message>
    <message>
        <location line="+257"/>
        <location line="+30"/>
        <source>Warnning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="-30"/>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Cannot open the user manual %1.</source>
        <translation>Das Benutzerhandbuch %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>  Property window(&amp;P)</source>
        <translation>  Eigenschaftenfenster(&amp;P)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Control window(&amp;C)</source>
        <translation>  Steuerelementfenster(&amp;C)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Addr window(&amp;A)</source>
        <translation>  Adressfenster(&amp;A)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>  Edit window(&amp;E)</source>
        <translation>  Bearbeitungsfenster(&amp;E)</translation>
    </message>
</context>
<context>
    <name>MyDatabase</name>
    <message>
        <location filename="../../app/protolsetting.cpp" line="+84"/>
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
        <location filename="../../app/pageeditwidget.cpp" line="+58"/>
        <source>add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>page </source>
        <translation>Seite </translation>
    </message>
</context>
<context>
    <name>ProtolSetting</name>
    <message>
        <location filename="../../app/protolsetting.cpp" line="-67"/>
        <source>Please choose the protocol of translation:</source>
        <translation>Bitte wählen Sie das Übertragungsprotokoll:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Knx protocol</source>
        <translation>KNX-Protokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RS485 protocol</source>
        <translation>RS485-Protokoll</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ViewDockWidget</name>
    <message>
        <location filename="../../app/viewdockwidget.cpp" line="+13"/>
        <source>Propertise window</source>
        <translation>Eigenschaftenfenster</translation>
    </message>
</context>
</TS>
