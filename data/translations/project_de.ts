<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DatabaseHandler</name>
    <message>
        <location filename="../../project/databasehandler.cpp" line="+314"/>
        <source>Cannot open database</source>
        <translation>Datenbank kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to establish a database connection.</source>
        <translation>Es konnte keine Datenbankverbindung hergestellt werden.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>No project to save.</source>
        <translation>Kein Projekt zum Speichern.</translation>
    </message>
    <message>
        <location filename="../../project/knxtablereader.cpp" line="+66"/>
        <source>open</source>
        <translation>Auf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>close</source>
        <translation>Zu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+157"/>
        <source>Rgb Dimming</source>
        <translation>RGB-Dimmen</translation>
    </message>
    <message>
        <location filename="../../project/rs485tablereader.cpp" line="+55"/>
        <source>Dimming absolutely</source>
        <translation>Absolut dimmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active dimming down</source>
        <translation>Aktiv dunkler dimmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active dimming up</source>
        <translation>Aktiv heller dimmen</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>MyDatabase</name>
    <message>
        <location filename="../../project/mydatabase.cpp" line="+201"/>
        <source>Project Not Exist</source>
        <translation>Projekt existiert nicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot find and open project %1.</source>
        <translation>Projekt %1 wurde nicht gefunden und kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+139"/>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <location line="-138"/>
        <location line="+376"/>
        <source>prj Files (*.prj);; prj Files (*.prj)</source>
        <translation>prj-Dateien (*.prj);; prj-Dateien (*.prj)</translation>
    </message>
    <message>
        <location line="-347"/>
        <source>Open project folder error</source>
        <translation>Fehler beim Öffnen des Projektordners</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not open folder %1, folder does not exist!</source>
        <translation>Ordner %1 kann nicht geöffnet werden, der Ordner existiert nicht!</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Open database error</source>
        <translation>Fehler beim Öffnen der Datenbank</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Can not connect with database %1,database not exist!</source>
        <translation>Keine Verbindung zur Datenbank %1, die Datenbank existiert nicht!</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+47"/>
        <source>Can not connect with database</source>
        <translation>Keine Verbindung zur Datenbank</translation>
    </message>
    <message>
        <location line="-46"/>
        <location line="+47"/>
        <source>Can not connect with database %1, database error!</source>
        <translation>Keine Verbindung zur Datenbank %1, Datenbankfehler!</translation>
    </message>
    <message>
        <location line="-40"/>
        <location line="+14"/>
        <source>Database parameter error</source>
        <translation>Fehler in den Datenbankparametern</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>no panel parameter!</source>
        <translation>Keine Panelparameter!</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The panel type %1 of this project is not in the panel catalogue.</source>
        <translation>Der Paneltyp %1 dieses Projekts ist nicht im Panelkatalog.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Open project error</source>
        <translation>Fehler beim Öffnen des Projekts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot read project %1: %2</source>
        <translation>Projekt %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Save dialog</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save or not?</source>
        <translation>Speichern oder nicht?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>no</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>The drive %1 is not available.</source>
        <translation>Das Laufwerk %1 ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+15"/>
        <location line="+28"/>
        <location line="+65"/>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <location line="-92"/>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>The folder %1 already exists and is not a project folder. It was left as it is; please choose another name.</source>
        <translation>Der Ordner %1 existiert bereits und ist kein Projektordner. Er bleibt unverändert; bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The folder %1 holds another project. Delete it and save this project in its place?</source>
        <translation>Der Ordner %1 enthält ein anderes Projekt. Soll es gelöscht und dieses Projekt an seiner Stelle gespeichert werden?</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>%1 exists and is not a folder.</source>
        <translation>%1 existiert und ist kein Ordner.</translation>
    </message>
    <message>
        <location filename="../../project/projectsaver.cpp" line="+90"/>
        <source>Cannot create the project folder %1.</source>
        <translation>Der Projektordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+29"/>
        <source>Cannot write the project file %1: %2</source>
        <translation>Die Projektdatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="-28"/>
        <location line="+28"/>
        <source>it cannot be replaced</source>
        <translation>sie kann nicht ersetzt werden</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+5"/>
        <source>The folder %1 could not be replaced; it was left as it is.</source>
        <translation>Der Ordner %1 konnte nicht ersetzt werden; er bleibt unverändert.</translation>
    </message>
    <message>
        <location line="-56"/>
        <source>Cannot write the version file in %1: %2</source>
        <translation>Die Versionsdatei in %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot copy the screen-saver pictures into %1.</source>
        <translation>Die Bildschirmschonerbilder können nicht nach %1 kopiert werden.</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>The project could not be gathered for saving.</source>
        <translation>Das Projekt konnte zum Speichern nicht zusammengestellt werden.</translation>
    </message>
    <message>
        <location filename="../../project/mydatabase.cpp" line="+29"/>
        <source>Save error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <location filename="../../project/projectsaver.cpp" line="+54"/>
        <source>The project database could not be written: %1</source>
        <translation>Die Projektdatenbank konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location filename="../../project/mydatabase.cpp" line="+13"/>
        <source>Save ok</source>
        <translation>Speichern erfolgreich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Database and project files have been saved.</source>
        <translation>Datenbank und Projektdateien wurden gespeichert.</translation>
    </message>
</context>
<context>
    <name>ProjectReader</name>
    <message>
        <location filename="../../project/projectreader.cpp" line="+87"/>
        <source>The project database &quot;%1&quot; does not exist.</source>
        <translation>Die Projektdatenbank „%1“ existiert nicht.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The project database &quot;%1&quot; cannot be opened: %2</source>
        <translation>Die Projektdatenbank „%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a project database: %2</source>
        <translation>„%1“ ist keine Projektdatenbank: %2</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&quot;%1&quot; holds no project.</source>
        <translation>„%1“ enthält kein Projekt.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The project database &quot;%1&quot; is damaged. %2</source>
        <translation>Die Projektdatenbank „%1“ ist beschädigt. %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not all of this project can be shown. These controls stand on no page of the project, or beyond what a page of the panel holds:
%1
They are not shown, and saving the project drops them.</source>
        <translation>Dieses Projekt kann nicht vollständig angezeigt werden. Diese Bedienelemente stehen auf keiner Seite des Projekts oder gehen über das hinaus, was eine Seite des Panels fasst:
%1
Sie werden nicht angezeigt, und beim Speichern des Projekts entfallen sie.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Its panel type %1 and its protocol mark %2 belong to different bus families.</source>
        <translation>Sein Paneltyp %1 und seine Protokollkennung %2 gehören zu verschiedenen Bussystemen.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Its panel type is an RS485 panel, but it holds the KNX table &quot;%1&quot;.</source>
        <translation>Sein Paneltyp ist ein RS485-Panel, es enthält aber die KNX-Tabelle „%1“.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its panel type is a KNX panel, but it holds the RS485 table &quot;%1&quot;.</source>
        <translation>Sein Paneltyp ist ein KNX-Panel, es enthält aber die RS485-Tabelle „%1“.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Two of its pages have the page number %1.</source>
        <translation>Zwei seiner Seiten haben die Seitennummer %1.</translation>
    </message>
</context>
<context>
    <name>ReaderContext</name>
    <message>
        <location filename="../../project/readercontext.cpp" line="+23"/>
        <source>switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>dimming</source>
        <translation>Dimmer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>curtain</source>
        <translation>Jalousie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>customize</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HVAC</source>
        <translation>Thermostat</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>air condition</source>
        <translation>Klimaanlage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>background music</source>
        <translation>Hintergrundmusik</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>air meter</source>
        <translation>Luftgütemesser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RGB</source>
        <translation>RGB-Dimmer</translation>
    </message>
    <message>
        <location line="+66"/>
        <location line="+21"/>
        <source>The table &quot;%1&quot; cannot be read: %2</source>
        <translation>Die Tabelle „%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>entry of the table &quot;%1&quot;</source>
        <translation>Eintrag der Tabelle „%1“</translation>
    </message>
</context>
</TS>
