<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DatabaseHandler</name>
    <message>
        <source>Cannot open database</source>
        <translation>Datenbank kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.</source>
        <translation>Es konnte keine Datenbankverbindung hergestellt werden.</translation>
    </message>
    <message>
        <source>No project to save.</source>
        <translation>Kein Projekt zum Speichern.</translation>
    </message>
</context>
<context>
    <name>MyDatabase</name>
    <message>
        <source>Project Not Exist</source>
        <translation>Projekt existiert nicht</translation>
    </message>
    <message>
        <source>Cannot find and open project %1.</source>
        <translation>Projekt %1 wurde nicht gefunden und kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>prj Files (*.prj);; prj Files (*.prj)</source>
        <translation>prj-Dateien (*.prj);; prj-Dateien (*.prj)</translation>
    </message>
    <message>
        <source>Open project folder error</source>
        <translation>Fehler beim Öffnen des Projektordners</translation>
    </message>
    <message>
        <source>Can not open folder %1, folder does not exist!</source>
        <translation>Ordner %1 kann nicht geöffnet werden, der Ordner existiert nicht!</translation>
    </message>
    <message>
        <source>Open database error</source>
        <translation>Fehler beim Öffnen der Datenbank</translation>
    </message>
    <message>
        <source>Can not connect with database %1,database not exist!</source>
        <translation>Keine Verbindung zur Datenbank %1, die Datenbank existiert nicht!</translation>
    </message>
    <message>
        <source>Can not connect with database</source>
        <translation>Keine Verbindung zur Datenbank</translation>
    </message>
    <message>
        <source>Can not connect with database %1, database error!</source>
        <translation>Keine Verbindung zur Datenbank %1, Datenbankfehler!</translation>
    </message>
    <message>
        <source>Database parameter error</source>
        <translation>Fehler in den Datenbankparametern</translation>
    </message>
    <message>
        <source>no panel parameter!</source>
        <translation>Keine Panelparameter!</translation>
    </message>
    <message>
        <source>The panel type %1 of this project is not in the panel catalogue.</source>
        <translation>Der Paneltyp %1 dieses Projekts ist nicht im Panelkatalog.</translation>
    </message>
    <message>
        <source>Open project error</source>
        <translation>Fehler beim Öffnen des Projekts</translation>
    </message>
    <message>
        <source>Cannot read project %1: %2</source>
        <translation>Projekt %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Save dialog</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save or not?</source>
        <translation>Speichern oder nicht?</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The drive %1 is not available.</source>
        <translation>Das Laufwerk %1 ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 existiert bereits. Möchten Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not a project folder. It was left as it is; please choose another name.</source>
        <translation>Der Ordner %1 existiert bereits und ist kein Projektordner. Er bleibt unverändert; bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The folder %1 holds another project. Delete it and save this project in its place?</source>
        <translation>Der Ordner %1 enthält ein anderes Projekt. Soll es gelöscht und dieses Projekt an seiner Stelle gespeichert werden?</translation>
    </message>
    <message>
        <source>The folder %1 could not be removed completely.</source>
        <translation>Der Ordner %1 konnte nicht vollständig entfernt werden.</translation>
    </message>
    <message>
        <source>%1 exists and is not a folder.</source>
        <translation>%1 existiert und ist kein Ordner.</translation>
    </message>
    <message>
        <source>Cannot create the project folder %1.</source>
        <translation>Der Projektordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Cannot write the project file %1: %2</source>
        <translation>Die Projektdatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write the version file in %1: %2</source>
        <translation>Die Versionsdatei in %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot copy the screen-saver pictures into %1.</source>
        <translation>Die Bildschirmschonerbilder können nicht nach %1 kopiert werden.</translation>
    </message>
    <message>
        <source>The project could not be gathered for saving.</source>
        <translation>Das Projekt konnte zum Speichern nicht zusammengestellt werden.</translation>
    </message>
    <message>
        <source>Save error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>The project database could not be written: %1</source>
        <translation>Die Projektdatenbank konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Save ok</source>
        <translation>Speichern erfolgreich</translation>
    </message>
    <message>
        <source>Database and project files have been saved.</source>
        <translation>Datenbank und Projektdateien wurden gespeichert.</translation>
    </message>
    <message>
        <source>Export messages</source>
        <translation>Telegramme exportieren</translation>
    </message>
    <message>
        <source>The message list export is not available.</source>
        <translation>Der Export der Telegrammliste ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Protocol setting</source>
        <translation>Protokolleinstellung</translation>
    </message>
</context>
</TS>
