<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DatabaseHandler</name>
    <message>
        <location filename="../../project/databasehandler.cpp" line="+323"/>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>%1 kann nicht nach %2 kopiert werden: %3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot open database</source>
        <translation>Datenbank kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to establish a database connection.</source>
        <translation>Es konnte keine Datenbankverbindung hergestellt werden.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The path of the project database %1 is %2 bytes long, but SQLite, which keeps the project database, takes paths of at most %3 bytes. Choose a shorter name for the project or its folders, or a folder nearer the top of the drive.</source>
        <translation>Der Pfad der Projektdatenbank %1 ist %2 Bytes lang, SQLite, das die Projektdatenbank führt, nimmt aber nur Pfade von höchstens %3 Bytes an. Wählen Sie einen kürzeren Namen für das Projekt oder seine Ordner oder einen Ordner näher an der obersten Ebene des Laufwerks.</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>No project to save.</source>
        <translation>Kein Projekt zum Speichern.</translation>
    </message>
</context>
<context>
    <name>MyDatabase</name>
    <message>
        <location filename="../../project/mydatabase.cpp" line="+214"/>
        <source>Cannot find and open project %1.</source>
        <translation>Projekt %1 wurde nicht gefunden und kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+33"/>
        <location line="+39"/>
        <location line="+5"/>
        <location line="+138"/>
        <source>Open project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <location line="-180"/>
        <source>Until you have chosen, the project is not opened and nothing is changed.</source>
        <translation>Bis Sie gewählt haben, wird das Projekt nicht geöffnet und nichts geändert.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The project was not opened.</source>
        <translation>Das Projekt wurde nicht geöffnet.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open project folder error</source>
        <translation>Fehler beim Öffnen des Projektordners</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+22"/>
        <source>Open database error</source>
        <translation>Fehler beim Öffnen der Datenbank</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+23"/>
        <source>Database parameter error</source>
        <translation>Fehler in den Datenbankparametern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The panel type %1 of this project is not in the panel catalogue.</source>
        <translation>Der Paneltyp %1 dieses Projekts ist nicht im Panelkatalog.</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Open project error</source>
        <translation>Fehler beim Öffnen des Projekts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot read project %1: %2</source>
        <translation>Projekt %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="-222"/>
        <source>Project not found</source>
        <translation>Projekt nicht gefunden</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+467"/>
        <source>Projects (*.prj)</source>
        <translation>Projekte (*.prj)</translation>
    </message>
    <message>
        <location line="-424"/>
        <location line="+18"/>
        <source>The project before that save</source>
        <translation>Das Projekt vor diesem Speichervorgang</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+18"/>
        <source>The project that save wrote</source>
        <translation>Das von diesem Speichervorgang geschriebene Projekt</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+18"/>
        <source>Not now</source>
        <translation>Jetzt nicht</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot open the folder %1: it does not exist.</source>
        <translation>Der Ordner %1 kann nicht geöffnet werden: Er existiert nicht.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot open the database %1: it does not exist. Beside it lies %2, the unfinished database of a save that was cut off before it was complete.</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden: Sie existiert nicht. Daneben liegt %2, die unfertige Datenbank eines Speichervorgangs, der abgebrochen wurde, bevor er vollständig war.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open the database %1: it does not exist.</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden: Sie existiert nicht.</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+59"/>
        <source>Cannot open the database</source>
        <translation>Datenbank kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="-58"/>
        <location line="+59"/>
        <source>Cannot open the database %1.</source>
        <translation>Die Datenbank %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>The project holds no panel settings.</source>
        <translation>Das Projekt enthält keine Panelparameter.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The project database %1 is damaged and was not opened. %2</source>
        <translation>Die Projektdatenbank %1 ist beschädigt und wurde nicht geöffnet. %2</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The program restarts to change the language. Save the changes to the project first?</source>
        <translation>Das Programm startet neu, um die Sprache zu wechseln. Zuvor die Änderungen am Projekt speichern?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the changes to the project?</source>
        <translation>Änderungen am Projekt speichern?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>The drive %1 is not available.</source>
        <translation>Das Laufwerk %1 ist nicht verfügbar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+9"/>
        <location line="+30"/>
        <location line="+55"/>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A save into the folder %1 was cut off, and the folder waits for your choice of the project to keep, which Open asks for. Save As deletes the folder with every file in it, with these copies from before that save:
%2
and with these copies that save wrote:
%3
This project is saved in its place, and neither project of the folder can be kept any more.</source>
        <translation>Ein Speichervorgang in den Ordner %1 wurde abgebrochen, und der Ordner wartet auf Ihre Wahl des Projekts, das behalten werden soll; „Projekt öffnen“ fragt danach. „Speichern unter“ löscht den Ordner mit jeder Datei darin, mit diesen Kopien von vor diesem Speichervorgang:
%2
und mit diesen Kopien, die dieser Speichervorgang geschrieben hat:
%3
Dieses Projekt wird an seiner Stelle gespeichert, und keines der beiden Projekte des Ordners kann danach noch behalten werden.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete the folder %1 with these copies and save this project in its place?</source>
        <translation>Den Ordner %1 mit diesen Kopien löschen und dieses Projekt an seiner Stelle speichern?</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Nothing was copied. Move it away from the drive, then copy again.</source>
        <translation>Es wurde nichts kopiert. Verschieben Sie es vom Laufwerk und kopieren Sie dann erneut.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The folder %1 holds another project. Delete it and save this project in its place?</source>
        <translation>Der Ordner %1 enthält ein anderes Projekt. Soll es gelöscht und dieses Projekt an seiner Stelle gespeichert werden?</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 %2</source>
        <extracomment>Joins two sentences of the question before a copy replaces a drive&apos;s project folder.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete the folder %1 and copy this project in its place?</source>
        <translation>Soll der Ordner %1 gelöscht und dieses Projekt an seiner Stelle kopiert werden?</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 already exists and is not a project folder.</source>
        <translation>Der Ordner %1 existiert bereits und ist kein Projektordner.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The files a save there had written before it was cut off were removed:
%1
Nothing else was changed; please choose another name.</source>
        <translation>Die Dateien, die ein Speichervorgang dort vor seinem Abbruch geschrieben hatte, wurden entfernt:
%1
Sonst wurde nichts geändert; bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nothing was copied, and nothing on the drive was removed.</source>
        <translation>Es wurde nichts kopiert und nichts auf dem Laufwerk entfernt.</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../project/projectsaver.cpp" line="+167"/>
        <source>Nothing was copied.</source>
        <translation>Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The files a copy to the drive had written before it was cut off were removed (the project they copied is on this computer):
%1
Nothing else on the drive was removed.</source>
        <translation>Die Dateien, die ein Kopieren auf das Laufwerk vor seinem Abbruch geschrieben hatte, wurden entfernt (das Projekt, das sie kopierten, ist auf diesem Computer):
%1
Sonst wurde nichts auf dem Laufwerk entfernt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove these from the drive, then copy again. Where a copy to the drive was cut off, check the drive with the system&apos;s disk check first: it may put such files right.</source>
        <translation>Entfernen Sie diese vom Laufwerk und kopieren Sie dann erneut. Wurde ein Kopieren auf das Laufwerk abgebrochen, prüfen Sie das Laufwerk zuerst mit der Datenträgerprüfung des Systems: Sie kann solche Dateien in Ordnung bringen.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Where a copy to the drive was cut off, check the drive with the system&apos;s disk check, which may bring the missing files back; otherwise move the folder away from the drive, once you have kept what you need of it. Then copy again.</source>
        <translation>Wurde ein Kopieren auf das Laufwerk abgebrochen, prüfen Sie das Laufwerk mit der Datenträgerprüfung des Systems, die die fehlenden Dateien zurückbringen kann; andernfalls verschieben Sie den Ordner vom Laufwerk, sobald Sie behalten haben, was Sie davon brauchen. Kopieren Sie dann erneut.</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>It holds what this program does not write:
%1</source>
        <translation>Er enthält, was dieses Programm nicht schreibt:
%1</translation>
    </message>
    <message>
        <location line="-571"/>
        <source>Which project do you want to keep? Its copies are put in the places of their files, and the other project&apos;s copies of those files are removed; every other copy is kept under a name of its own.</source>
        <translation>Welches Projekt möchten Sie behalten? Seine Kopien werden an die Plätze ihrer Dateien gesetzt, und die Kopien dieser Dateien aus dem anderen Projekt werden entfernt; jede andere Kopie wird unter einem eigenen Namen aufbewahrt.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Do you want to keep the project before that save? Its copies are put in the places of their files, and the copies that save wrote of those files are removed; every other copy is kept under a name of its own.</source>
        <translation>Möchten Sie das Projekt vor diesem Speichervorgang behalten? Seine Kopien werden an die Plätze ihrer Dateien gesetzt, und die von diesem Speichervorgang geschriebenen Kopien dieser Dateien werden entfernt; jede andere Kopie wird unter einem eigenen Namen aufbewahrt.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to keep the project that save wrote? Its copies are put in the places of their files, and the copies from before it of those files are removed; every other copy is kept under a name of its own.</source>
        <translation>Möchten Sie das von diesem Speichervorgang geschriebene Projekt behalten? Seine Kopien werden an die Plätze ihrer Dateien gesetzt, und die Kopien dieser Dateien von vor diesem Speichervorgang werden entfernt; jede andere Kopie wird unter einem eigenen Namen aufbewahrt.</translation>
    </message>
    <message>
        <location line="+524"/>
        <source>The folder %1 on the drive holds another project.</source>
        <translation>Der Ordner %1 auf dem Laufwerk enthält ein anderes Projekt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder %1 on the drive holds a project that differs from this project as last saved. It may be another project, or an older or a newer copy of this one: the drive does not record a project&apos;s name.</source>
        <translation>Der Ordner %1 auf dem Laufwerk enthält ein Projekt, das sich von diesem Projekt in seinem zuletzt gespeicherten Stand unterscheidet. Es kann ein anderes Projekt sein oder eine ältere oder neuere Kopie dieses Projekts: Das Laufwerk hält den Namen eines Projekts nicht fest.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The project on the drive was last saved on %1.</source>
        <translation>Das Projekt auf dem Laufwerk wurde zuletzt am %1 gespeichert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When the project on the drive was last saved cannot be read.</source>
        <translation>Wann das Projekt auf dem Laufwerk zuletzt gespeichert wurde, lässt sich nicht lesen.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This project was last saved on %1.</source>
        <translation>Dieses Projekt wurde zuletzt am %1 gespeichert.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>It has no %1.</source>
        <translation>Ihm fehlt %1.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It was left as it is; please choose another name.</source>
        <translation>Er bleibt unverändert; bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Save incomplete</source>
        <translation>Speichern unvollständig</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Export messages</source>
        <translation>Telegramme exportieren</translation>
    </message>
    <message>
        <location line="-181"/>
        <source>%1 exists and is not a folder.</source>
        <translation>%1 existiert und ist kein Ordner.</translation>
    </message>
    <message>
        <location filename="../../project/projectsaver.cpp" line="+324"/>
        <source>Cannot create the project folder %1.</source>
        <translation>Der Projektordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+27"/>
        <source>Cannot write the project file %1: %2</source>
        <translation>Die Projektdatei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="-317"/>
        <source>%1 is in the way: a save writes its journal under that name. Move it away.</source>
        <translation>%1 ist im Weg: Ein Speichervorgang schreibt sein Protokoll unter diesem Namen. Verschieben Sie es.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing was saved. The project can be saved under another name or on another drive (File &gt; Save As).</source>
        <translation>Es wurde nichts gespeichert. Das Projekt kann unter einem anderen Namen oder auf einem anderen Laufwerk gespeichert werden (Datei &gt; Speichern unter).</translation>
    </message>
    <message>
        <location line="+340"/>
        <source>Cannot write the version file in %1: %2</source>
        <translation>Die Versionsdatei in %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>%1 is in the way: a new project is written beside the folder it replaces under that name. It was left as it is; move it away and save again.</source>
        <translation>%1 ist im Weg: Ein neues Projekt wird unter diesem Namen neben den Ordner geschrieben, den es ersetzt. Es bleibt unverändert; verschieben Sie es und speichern Sie erneut.</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>A new project was being saved in the place of the project in %1 when the save was cut off. The project as it was is in %2, and it cannot be put back in its place: %3.</source>
        <translation>Ein neues Projekt wurde an die Stelle des Projekts in %1 gespeichert, als der Speichervorgang abgebrochen wurde. Das bisherige Projekt liegt in %2 und kann nicht an seinen Platz zurückgesetzt werden: %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A new project was being saved in the place of the project in %1 when the save was cut off, and the project it replaces is missing. The new project is whole in %2, and it cannot be put in its place: %3.</source>
        <translation>Ein neues Projekt wurde an die Stelle des Projekts in %1 gespeichert, als der Speichervorgang abgebrochen wurde, und das ersetzte Projekt fehlt. Das neue Projekt liegt vollständig in %2 und kann nicht an seinen Platz gesetzt werden: %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing more was changed.</source>
        <translation>Es wurde nichts weiter geändert.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A new project was being saved in the place of the project in %1 when the save was cut off, and the project it replaces is missing: the new project, which was whole, was put in its place.</source>
        <translation>Ein neues Projekt wurde an die Stelle des Projekts in %1 gespeichert, als der Speichervorgang abgebrochen wurde, und das ersetzte Projekt fehlt: Das neue Projekt war vollständig und wurde an seinen Platz gesetzt.</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>it cannot be renamed</source>
        <translation>es kann nicht umbenannt werden</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The name %1 is too long: it takes %2 bytes, %3 more than the %4 bytes the file system of %5 takes for a name. Nothing was saved; choose a shorter project name.</source>
        <translation>Der Name %1 ist zu lang: Er belegt %2 Bytes, %3 mehr als die %4 Bytes, die das Dateisystem von %5 für einen Namen annimmt. Es wurde nichts gespeichert; wählen Sie einen kürzeren Projektnamen.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+6"/>
        <location line="+21"/>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot copy the screen-saver pictures into %1.</source>
        <translation>Die Bildschirmschonerbilder können nicht nach %1 kopiert werden.</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The project was saved in %1, but its project file %2 could not be written: %3. The next save writes it.</source>
        <translation>Das Projekt wurde in %1 gespeichert, aber seine Projektdatei %2 konnte nicht geschrieben werden: %3. Das nächste Speichern schreibt sie.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The project was saved in %1, but the disk did not confirm its project file %2: %3. Save again before the drive is removed.</source>
        <translation>Das Projekt wurde in %1 gespeichert, aber der Datenträger hat seine Projektdatei %2 nicht bestätigt: %3. Speichern Sie erneut, bevor das Laufwerk entfernt wird.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The new project is in place in %1, but the disk did not confirm it: %2. Until it does, a power cut or a pulled drive may bring back the project it replaced, which stays in %3 until the next open or save of the project removes it.</source>
        <translation>Das neue Projekt ist in %1 an seinem Platz, aber der Datenträger hat es nicht bestätigt: %2. Bis dahin kann ein Stromausfall oder ein abgezogenes Laufwerk das ersetzte Projekt zurückbringen; es bleibt in %3, bis das nächste Öffnen oder Speichern des Projekts es entfernt.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The folder %1 could not be replaced: %2. It was left as it is.</source>
        <translation>Der Ordner %1 konnte nicht ersetzt werden: %2. Er bleibt unverändert.</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>The project could not be gathered for saving.</source>
        <translation>Das Projekt konnte zum Speichern nicht zusammengestellt werden.</translation>
    </message>
    <message>
        <location filename="../../project/mydatabase.cpp" line="+133"/>
        <source>Save error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <location filename="../../project/projectsaver.cpp" line="+126"/>
        <source>The project database could not be written: %1</source>
        <translation>Die Projektdatenbank konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <location filename="../../project/mydatabase.cpp" line="+14"/>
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
        <location line="+14"/>
        <source>&quot;%1&quot; holds no project.</source>
        <translation>„%1“ enthält kein Projekt.</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+17"/>
        <source>The project database &quot;%1&quot; is damaged. %2</source>
        <translation>Die Projektdatenbank „%1“ ist beschädigt. %2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>SQLite cannot check the file: %1</source>
        <translation>SQLite kann die Datei nicht prüfen: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SQLite&apos;s check of the file finds:
%1</source>
        <translation>Die Prüfung der Datei durch SQLite ergibt:
%1</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Its table panel_type holds %n rows, but the panel type and protocol of a project are exactly one row.</source>
        <translation>
            <numerusform>Ihre Tabelle panel_type enthält %n Zeile, Paneltyp und Protokoll eines Projekts sind aber genau eine Zeile.</numerusform>
            <numerusform>Ihre Tabelle panel_type enthält %n Zeilen, Paneltyp und Protokoll eines Projekts sind aber genau eine Zeile.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not all of this project can be shown. These parts of it stand on no page of the project, or go beyond what the panel holds:
%1
They are not shown, and saving the project drops them.</source>
        <translation>Dieses Projekt kann nicht vollständig angezeigt werden. Diese Teile stehen auf keiner Seite des Projekts oder gehen über das hinaus, was das Panel fasst:
%1
Sie werden nicht angezeigt, und beim Speichern des Projekts entfallen sie.</translation>
    </message>
    <message>
        <location line="+61"/>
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
        <location line="+21"/>
        <source>scene time entry</source>
        <translation>Eintrag der Szenenzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>time switch entry</source>
        <translation>Eintrag der Zeitschaltuhr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logic function</source>
        <translation>Logikfunktion</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scene of the drag-down page</source>
        <translation>Szene der Ausklappseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>catalogue page entry</source>
        <translation>Eintrag der Katalogseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>extra set of the panel texts</source>
        <translation>zusätzlicher Satz der Paneltexte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>extra set of the general settings</source>
        <translation>zusätzlicher Satz der allgemeinen Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>extra set of the system settings</source>
        <translation>zusätzlicher Satz der Systemeinstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>extra set of the screen-saver settings</source>
        <translation>zusätzlicher Satz der Bildschirmschoner-Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>extra set of the drag-down page settings</source>
        <translation>zusätzlicher Satz der Einstellungen der Ausklappseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>extra set of the time switch settings</source>
        <translation>zusätzlicher Satz der Zeitschaltuhr-Einstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>extra set of the panel settings</source>
        <translation>zusätzlicher Satz der Paneleinstellungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>extra set of the quick navigation page</source>
        <translation>zusätzlicher Satz der Schnellnavigationsseite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>extra set of the page layouts</source>
        <translation>zusätzlicher Satz der Seitenlayouts</translation>
    </message>
    <message>
        <location line="+62"/>
        <location line="+15"/>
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
        <location line="+4"/>
        <source>entry of the table &quot;%1&quot;</source>
        <translation>Eintrag der Tabelle „%1“</translation>
    </message>
</context>
</TS>
