<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ControlDockWidget</name>
    <message>
        <source>Controls window</source>
        <translation>Steuerelementfenster</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot open the user manual %1.</source>
        <translation>Das Benutzerhandbuch %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Warnning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Configration Tool </source>
        <translation>Konfigurationswerkzeug </translation>
    </message>
    <message>
        <source>File(&amp;F)</source>
        <translation>Datei(&amp;F)</translation>
    </message>
    <message>
        <source>Edit(&amp;E)</source>
        <translation>Bearbeiten(&amp;E)</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>Ansicht(&amp;V)</translation>
    </message>
    <message>
        <source>Language(&amp;L)</source>
        <translation>Sprache(&amp;L)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Hilfe(&amp;H)</translation>
    </message>
    <message>
        <source>New Project(&amp;N)</source>
        <translation>Neues Projekt(&amp;N)</translation>
    </message>
    <message>
        <source>Open Project(&amp;O)</source>
        <translation>Projekt öffnen(&amp;O)</translation>
    </message>
    <message>
        <source>Recent Projects(&amp;R)</source>
        <translation>Letzte Projekte(&amp;R)</translation>
    </message>
    <message>
        <source>Import Group Addr.(&amp;I)</source>
        <translation>Gruppenadressen importieren(&amp;I)</translation>
    </message>
    <message>
        <source>Export Group Addr.(&amp;E)</source>
        <translation>Gruppenadressen exportieren(&amp;E)</translation>
    </message>
    <message>
        <source>Export messages(&amp;E)</source>
        <translation>Telegramme exportieren(&amp;E)</translation>
    </message>
    <message>
        <source>Save(&amp;S)</source>
        <translation>Speichern(&amp;S)</translation>
    </message>
    <message>
        <source>Save As(&amp;A)</source>
        <translation>Speichern unter(&amp;A)</translation>
    </message>
    <message>
        <source>Copy to Udisk(&amp;U)</source>
        <translation>Auf USB-Laufwerk kopieren(&amp;U)</translation>
    </message>
    <message>
        <source>Close Project(&amp;C)</source>
        <translation>Projekt schließen(&amp;C)</translation>
    </message>
    <message>
        <source>Quit(&amp;Q)</source>
        <translation>Beenden(&amp;Q)</translation>
    </message>
    <message>
        <source>Control window(&amp;C)</source>
        <translation>Steuerelementfenster(&amp;C)</translation>
    </message>
    <message>
        <source>Addr window(&amp;A)</source>
        <translation>Adressfenster(&amp;A)</translation>
    </message>
    <message>
        <source>Edit window(&amp;E)</source>
        <translation>Bearbeitungsfenster(&amp;E)</translation>
    </message>
    <message>
        <source>Property window(&amp;P)</source>
        <translation>Eigenschaftenfenster(&amp;P)</translation>
    </message>
    <message>
        <source>  Control window(&amp;C)</source>
        <translation>  Steuerelementfenster(&amp;C)</translation>
    </message>
    <message>
        <source>  Addr window(&amp;A)</source>
        <translation>  Adressfenster(&amp;A)</translation>
    </message>
    <message>
        <source>  Edit window(&amp;E)</source>
        <translation>  Bearbeitungsfenster(&amp;E)</translation>
    </message>
    <message>
        <source>  Property window(&amp;P)</source>
        <translation>  Eigenschaftenfenster(&amp;P)</translation>
    </message>
    <message>
        <source>General configure(&amp;G)</source>
        <translation>Allgemeine Einstellungen(&amp;G)</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinesisch</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>User Manual(&amp;U)</source>
        <translation>Benutzerhandbuch(&amp;U)</translation>
    </message>
    <message>
        <source>ToolBar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>ToolBar_divider</source>
        <translation>Werkzeugleiste Teilung</translation>
    </message>
    <message>
        <source>General Setting</source>
        <translation>Allgemeine Einstellungen</translation>
    </message>
    <message>
        <source>   Layout:</source>
        <translation>   Layout:</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>Color-Block</source>
        <translation>Farbblock</translation>
    </message>
    <message>
        <source>Addr. window</source>
        <translation>Adressfenster</translation>
    </message>
    <message>
        <source>Group addr. window</source>
        <translation>Gruppenadressfenster</translation>
    </message>
    <message>
        <source>The general settings are not available yet.</source>
        <translation>Die allgemeinen Einstellungen sind noch nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>PageDockWidget</name>
    <message>
        <source>Edit window</source>
        <translation>Bearbeitungsfenster</translation>
    </message>
</context>
<context>
    <name>PageEditWidget</name>
    <message>
        <source>add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>page </source>
        <translation>Seite </translation>
    </message>
</context>
<context>
    <name>ProtolSetting</name>
    <message>
        <source>Please choose the protocol of translation:</source>
        <translation>Bitte wählen Sie das Übertragungsprotokoll:</translation>
    </message>
    <message>
        <source>Knx protocol</source>
        <translation>KNX-Protokoll</translation>
    </message>
    <message>
        <source>RS485 protocol</source>
        <translation>RS485-Protokoll</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ViewDockWidget</name>
    <message>
        <source>Propertise window</source>
        <translation>Eigenschaftenfenster</translation>
    </message>
</context>
</TS>
