<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>KeptCopies</name>
    <message>
        <location filename="../../export/keptcopies.cpp" line="+75"/>
        <source>every name of its own is taken</source>
        <translation>jeder eigene Name ist bereits vergeben</translation>
    </message>
</context>
<context>
    <name>NameList</name>
    <message numerus="yes">
        <location filename="../../export/namelist.cpp" line="+9"/>
        <source>and %n more</source>
        <translation>
            <numerusform>und %n weiterer Eintrag</numerusform>
            <numerusform>und %n weitere Einträge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PanelDatabaseWriter</name>
    <message>
        <location filename="../../export/customtextsfile.cpp" line="+24"/>
        <location filename="../../export/paneldatabasewriter.cpp" line="+322"/>
        <source>Cannot write the custom texts file &quot;%1&quot;.</source>
        <translation>Die Datei der eigenen Texte „%1“ kann nicht geschrieben werden.</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Cannot read back the custom texts file &quot;%1&quot;.</source>
        <translation>Die Datei der eigenen Texte „%1“ kann nicht zurückgelesen werden.</translation>
    </message>
    <message>
        <location filename="../../export/paneldatabasewriter.cpp" line="-122"/>
        <source>No project to save.</source>
        <translation>Es gibt kein Projekt zum Speichern.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The project database is not open.</source>
        <translation>Die Projektdatenbank ist nicht geöffnet.</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot remove the old table &quot;%1&quot; from panel.db: %2</source>
        <translation>Die alte Tabelle „%1“ kann nicht aus panel.db entfernt werden: %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot create the table &quot;%1&quot; in panel.db: %2</source>
        <translation>Die Tabelle „%1“ kann in panel.db nicht angelegt werden: %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot write the table &quot;%1&quot; in panel.db: %2</source>
        <translation>Die Tabelle „%1“ in panel.db kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write row %1 of the table &quot;%2&quot; in panel.db: %3</source>
        <translation>Zeile %1 der Tabelle „%2“ in panel.db kann nicht geschrieben werden: %3</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+10"/>
        <source>Cannot start writing panel.db: %1</source>
        <translation>Das Schreiben von panel.db kann nicht beginnen: %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot finish writing panel.db: %1</source>
        <translation>Das Schreiben von panel.db kann nicht abgeschlossen werden: %1</translation>
    </message>
    <message>
        <location filename="../../export/imagecopyplan.cpp" line="+20"/>
        <source>Cannot copy the image &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>Das Bild „%1“ kann nicht nach „%2“ kopiert werden: %3</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>the folder %1 cannot be made</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>SaveStaging</name>
    <message>
        <location filename="../../export/savestaging.cpp" line="+245"/>
        <source>%1 is a link or lies outside the project folder %2. A save writes and removes nothing outside its project folder, so nothing was saved; replace the link by a folder or file of its own.</source>
        <translation>%1 ist eine Verknüpfung oder liegt außerhalb des Projektordners %2. Beim Speichern wird außerhalb des Projektordners nichts geschrieben oder entfernt, daher wurde nichts gespeichert; ersetzen Sie die Verknüpfung durch einen eigenen Ordner bzw. eine eigene Datei.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is a folder where the save must write a file.</source>
        <translation>%1 ist ein Ordner, an dessen Stelle beim Speichern eine Datei geschrieben werden muss.</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>it cannot be renamed</source>
        <translation>es kann nicht umbenannt werden</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>The project was left as it was.</source>
        <translation>Das Projekt bleibt, wie es war.</translation>
    </message>
    <message>
        <location line="+287"/>
        <location line="+64"/>
        <location line="+36"/>
        <source>Cannot write %1: %2.</source>
        <translation>%1 kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Putting the old files back failed as well: %1: %2. The folder holds files of this save and of the one before until the next open or save of the project, on a drive that takes writes, puts it right.</source>
        <translation>Auch das Zurücksetzen der alten Dateien ist fehlgeschlagen: %1: %2. Der Ordner enthält Dateien dieses und des vorigen Speichervorgangs, bis das nächste Öffnen oder Speichern des Projekts auf einem beschreibbaren Laufwerk ihn in Ordnung bringt.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>it cannot be read back</source>
        <translation>es kann nicht zurückgelesen werden</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cannot put %1 in place: %2.</source>
        <translation>%1 kann nicht an seinen Platz gesetzt werden: %2.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The new files are in place in %1, but the copies from before this save could not all be removed: %2. The next open or save of the project removes them.</source>
        <translation>Die neuen Dateien sind in %1 an ihrem Platz, aber die Kopien von vor diesem Speichervorgang konnten nicht alle entfernt werden: %2. Das nächste Öffnen oder Speichern des Projekts entfernt sie.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The new files are in place in %1, but the disk did not confirm the removal of the copies from before this save: %2. The project is the one this save wrote; should a power cut or a pulled drive bring some of those copies back, the next open or save of the project removes them.</source>
        <translation>Die neuen Dateien sind in %1 an ihrem Platz, aber der Datenträger hat das Entfernen der Kopien von vor diesem Speichervorgang nicht bestätigt: %2. Das Projekt ist das von diesem Speichervorgang geschriebene; bringen ein Stromausfall oder ein abgezogenes Laufwerk einige dieser Kopien zurück, entfernt sie das nächste Öffnen oder Speichern des Projekts.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The new files are in place in %1, but %2 could not be removed: %3. The next open or save of the project removes it.</source>
        <translation>Die neuen Dateien sind in %1 an ihrem Platz, aber %2 konnte nicht entfernt werden: %3. Das nächste Öffnen oder Speichern des Projekts entfernt es.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The new files are in place in %1, but the removal of %2 could not be written to the disk: %3. Should a power cut or a pulled drive bring it back, the next open of the project removes it again and changes nothing.</source>
        <translation>Die neuen Dateien sind in %1 an ihrem Platz, aber das Entfernen von %2 konnte nicht auf den Datenträger geschrieben werden: %3. Bringt ein Stromausfall oder ein abgezogenes Laufwerk es zurück, entfernt das nächste Öffnen des Projekts es wieder und ändert nichts.</translation>
    </message>
    <message>
        <location filename="../../export/saverecovery.cpp" line="+484"/>
        <source>A save of the project in %1 was cut off while it put its files in place.</source>
        <translation>Ein Speichervorgang des Projekts in %1 wurde abgebrochen, während er seine Dateien an ihren Platz setzte.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Nothing more was changed, and the folder holds files of that save and of the one before.</source>
        <translation>Es wurde nichts weiter geändert; der Ordner enthält Dateien jenes und des vorigen Speichervorgangs.</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Putting the old files back failed: %1: %2.</source>
        <translation>Das Zurücksetzen der alten Dateien ist fehlgeschlagen: %1: %2.</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>%1 was removed, but the disk did not confirm its removal: %2. Should it come back, it changes nothing.</source>
        <translation>%1 wurde entfernt, aber der Datenträger hat das Entfernen nicht bestätigt: %2. Taucht es wieder auf, ändert das nichts.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Once you may read %1 (ask whoever manages the computer for read permission on that folder), copy to the drive again.</source>
        <translation>Sobald Sie %1 lesen dürfen (bitten Sie die Person, die den Computer verwaltet, um Leserechte für diesen Ordner), kopieren Sie erneut auf das Laufwerk.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Once you may read %1 (ask whoever manages the computer for read permission on that folder), open the project again.</source>
        <translation>Sobald Sie %1 lesen dürfen (bitten Sie die Person, die den Computer verwaltet, um Leserechte für diesen Ordner), öffnen Sie das Projekt erneut.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Once you may write in %1 (ask whoever manages the computer for write permission on that folder), copy to the drive again: the copy puts it right first.</source>
        <translation>Sobald Sie in %1 schreiben dürfen (bitten Sie den Verwalter des Computers um Schreibrechte für diesen Ordner), kopieren Sie erneut auf das Laufwerk: Das Kopieren bringt es zuerst in Ordnung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Once you may write in %1 (ask whoever manages the computer for write permission on that folder), the next open of the project puts it right.</source>
        <translation>Sobald Sie in %1 schreiben dürfen (bitten Sie die Person, die den Computer verwaltet, um Schreibrechte für diesen Ordner), bringt das nächste Öffnen des Projekts es in Ordnung.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Once the drive takes writes again (a write-protected card or stick unlocked, or the drive mounted for writing), copy to it again: the copy puts it right first.</source>
        <translation>Sobald das Laufwerk wieder beschreibbar ist (Schreibschutz der Karte oder des Sticks aufgehoben oder das Laufwerk beschreibbar eingebunden), kopieren Sie erneut darauf: Das Kopieren bringt es zuerst in Ordnung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Once the drive takes writes again (a write-protected card or stick unlocked, or the drive mounted for writing), the next open of the project puts it right.</source>
        <translation>Sobald das Laufwerk wieder beschreibbar ist (Schreibschutz der Karte oder des Sticks aufgehoben oder das Laufwerk zum Schreiben eingebunden), bringt das nächste Öffnen des Projekts es in Ordnung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Once the drive takes writes again (checked with the system&apos;s disk check after an error), copy to it again: the copy puts it right first.</source>
        <translation>Sobald das Laufwerk wieder beschreibbar ist (nach einem Fehler mit der Datenträgerprüfung des Systems geprüft), kopieren Sie erneut darauf: Das Kopieren bringt es zuerst in Ordnung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Once the drive takes writes again (checked with the system&apos;s disk check after an error), the next open of the project puts it right.</source>
        <translation>Sobald das Laufwerk wieder beschreibbar ist (nach einem Fehler mit der Datenträgerprüfung des Systems geprüft), bringt das nächste Öffnen des Projekts es in Ordnung.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A cut on a card or stick can hide files from its listing: check the drive with the system&apos;s disk check, which may bring them back, then copy again. Otherwise remove the folder %1 from the drive, once you have kept what you need of it, and copy again.</source>
        <translation>Ein Abbruch auf einer Karte oder einem Stick kann Dateien aus dem Verzeichnis verschwinden lassen: Prüfen Sie das Laufwerk mit der Datenträgerprüfung des Systems, die sie zurückbringen kann, und kopieren Sie dann erneut. Andernfalls entfernen Sie den Ordner %1 vom Laufwerk, sobald Sie behalten haben, was Sie davon brauchen, und kopieren Sie erneut.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Neither the project as it was before that save nor the one it wrote is whole: the old copies of %1 and the new copies of %2 are missing or not whole. Nothing was changed.</source>
        <translation>Weder das Projekt, wie es vor jenem Speichern war, noch das von ihm geschriebene ist vollständig: Die alten Fassungen von %1 und die neuen Fassungen von %2 fehlen oder sind unvollständig. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Putting it in place failed: %1: %2.</source>
        <translation>Es an seinen Platz zu setzen ist fehlgeschlagen: %1: %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A save of the project in %1 was cut off after it had put every file in place, while the copies from before it were being removed. That is finished now, and the project is the one that save wrote.</source>
        <translation>Ein Speichervorgang des Projekts in %1 wurde abgebrochen, nachdem er jede Datei an ihren Platz gesetzt hatte, während die Kopien von davor entfernt wurden. Das ist nun abgeschlossen, und das Projekt ist das, welches dieser Speichervorgang geschrieben hat.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The old copies of these files cannot be shown whole (cut short, or overwritten), while every file that save wrote reads back as it wrote it, so that save was completed instead of undone, and the project is the one it wrote:
%1</source>
        <translation>Die alten Fassungen dieser Dateien lassen sich nicht als vollständig zeigen (gekürzt oder überschrieben), während sich jede von jenem Speichervorgang geschriebene Datei so zurückliest, wie er sie geschrieben hat; daher wurde jener Speichervorgang abgeschlossen statt rückgängig gemacht, und das Projekt ist das von ihm geschriebene:
%1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>That save was being undone, but once put back these files cannot be read whole: %1. Nothing more was changed, and the copies that save wrote were kept.</source>
        <translation>Dieser Speichervorgang wurde gerade rückgängig gemacht, aber zurückgelegt lassen sich diese Dateien nicht vollständig lesen: %1. Es wurde nichts weiter geändert, und die von diesem Speichervorgang geschriebenen Kopien wurden behalten.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Once in place, these files do not read back as they were when you chose: %1. Nothing more was changed, and their other copies were kept.</source>
        <translation>An ihrem Platz lesen sich diese Dateien nicht so zurück, wie sie bei Ihrer Wahl waren: %1. Es wurde nichts weiter geändert, und ihre anderen Kopien wurden behalten.</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Neither the project before that save nor the one it wrote is whole: what stands under the names of the project database %1 is a copy of neither (cut short, or unreadable). Nothing was changed.</source>
        <translation>Weder das Projekt vor diesem Speichervorgang noch das von ihm geschriebene ist vollständig: Was unter den Namen der Projektdatenbank %1 steht, ist eine Kopie keines der beiden (gekürzt oder unlesbar). Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neither the project before that save nor the one it wrote is whole: the project database %1 has no copy left. Nothing was changed.</source>
        <translation>Weder das Projekt vor diesem Speichervorgang noch das von ihm geschriebene ist vollständig: Von der Projektdatenbank %1 ist keine Kopie übrig. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The project database %1 has no copy from before that save: only the project that save wrote is whole.</source>
        <translation>Von der Projektdatenbank %1 gibt es keine Kopie von vor diesem Speichervorgang: Nur das von diesem Speichervorgang geschriebene Projekt ist vollständig.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project database %1 has no copy from before that save: only the project that save wrote can be kept.</source>
        <translation>Von der Projektdatenbank %1 gibt es keine Kopie von vor diesem Speichervorgang: Nur das von diesem Speichervorgang geschriebene Projekt kann behalten werden.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The project database %1 has no copy that save wrote: only the project before that save is whole.</source>
        <translation>Von der Projektdatenbank %1 gibt es keine Kopie, die dieser Speichervorgang geschrieben hat: Nur das Projekt vor diesem Speichervorgang ist vollständig.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project database %1 has no copy that save wrote: only the project before that save can be kept.</source>
        <translation>Von der Projektdatenbank %1 gibt es keine von diesem Speichervorgang geschriebene Kopie: Nur das Projekt vor diesem Speichervorgang kann behalten werden.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>These files have no copy from before that save, and at their own names stand the copies that save wrote. Kept, the project before that save reads those:
%1</source>
        <translation>Diese Dateien haben keine Kopie von vor diesem Speichervorgang, und unter ihren eigenen Namen stehen die von ihm geschriebenen Kopien. Behalten Sie das Projekt vor diesem Speichervorgang, liest es diese:
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These files have no copy that save wrote, and at their own names stand their copies from before it. Kept, the project that save wrote reads those:
%1</source>
        <translation>Diese Dateien haben keine von diesem Speichervorgang geschriebene Kopie, und unter ihren eigenen Namen stehen ihre Kopien von davor. Behalten Sie das von diesem Speichervorgang geschriebene Projekt, liest es diese:
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>These files have no copy left under any of their names: whichever project you keep is without them:
%1</source>
        <translation>Von diesen Dateien ist unter keinem ihrer Namen eine Kopie übrig: Welches Projekt Sie auch behalten, es ist ohne sie:
%1</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>%1 is the journal of a save, but it cannot be read whole: it is cut short, or was written by another program or by an earlier version of this one. Nothing was undone or completed.</source>
        <translation>%1 ist das Protokoll eines Speichervorgangs, kann aber nicht vollständig gelesen werden: Es ist abgeschnitten oder wurde von einem anderen Programm oder einer früheren Version dieses Programms geschrieben. Es wurde nichts rückgängig gemacht oder abgeschlossen.</translation>
    </message>
    <message>
        <location line="-527"/>
        <source>Once the drive can be read whole (checked with the system&apos;s disk check), copy to it again.</source>
        <translation>Sobald sich das Laufwerk vollständig lesen lässt (mit der Datenträgerprüfung des Systems geprüft), kopieren Sie erneut darauf.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Once the drive can be read whole (checked with the system&apos;s disk check), open the project again.</source>
        <translation>Sobald sich das Laufwerk vollständig lesen lässt (mit der Datenträgerprüfung des Systems geprüft), öffnen Sie das Projekt erneut.</translation>
    </message>
    <message>
        <location line="+546"/>
        <source>No copy of a file is left beside it, but it cannot be removed: %1. The journal stays until the drive takes writes.</source>
        <translation>Neben ihm ist keine Kopie einer Datei mehr übrig, aber es kann nicht entfernt werden: %1. Das Protokoll bleibt, bis das Laufwerk wieder beschreibbar ist.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No copy of a file was left beside it, so it was removed.</source>
        <translation>Neben ihm war keine Kopie einer Datei mehr übrig, daher wurde es entfernt.</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>(none)</source>
        <translation>(keine)</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Once in place, these copies did not read back as the ones you chose (cut short, or unreadable), and went back to the names they waited under: %1.</source>
        <translation>An ihrem Platz lasen sich diese Kopien nicht als die gewählten zurück (gekürzt oder unlesbar) und kamen zurück unter die Namen, unter denen sie gewartet hatten: %1.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Once you may write in %1 (ask whoever manages the computer for write permission on that folder), open the project again: it asks again which project to keep.</source>
        <translation>Sobald Sie in %1 schreiben dürfen (bitten Sie die Person, die den Computer verwaltet, um Schreibrechte für diesen Ordner), öffnen Sie das Projekt erneut: Es fragt noch einmal, welches Projekt behalten werden soll.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Once the drive takes writes again (a write-protected card or stick unlocked, or the drive mounted for writing), open the project again: it asks again which project to keep.</source>
        <translation>Sobald das Laufwerk wieder beschreibbar ist (Schreibschutz der Karte oder des Sticks aufgehoben oder das Laufwerk zum Schreiben eingebunden), öffnen Sie das Projekt erneut: Es fragt noch einmal, welches Projekt behalten werden soll.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Once the drive takes writes again (checked with the system&apos;s disk check after an error), open the project again: it asks again which project to keep.</source>
        <translation>Sobald das Laufwerk wieder beschreibbar ist (nach einem Fehler mit der Datenträgerprüfung des Systems geprüft), öffnen Sie das Projekt erneut: Es fragt noch einmal, welches Projekt behalten werden soll.</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Your choice was written to %1, but the drive did not confirm that it is on the disk: %2. No copy was moved or removed yet.</source>
        <translation>Ihre Wahl wurde in %1 geschrieben, aber das Laufwerk hat nicht bestätigt, dass sie auf dem Datenträger ist: %2. Noch wurde keine Kopie verschoben oder entfernt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Once the drive takes writes again (checked with the system&apos;s disk check after an error), open the project again: where the drive kept your choice, that open carries it out; otherwise it asks again which project to keep.</source>
        <translation>Sobald das Laufwerk wieder Schreibvorgänge annimmt (nach einem Fehler mit der Datenträgerprüfung des Systems geprüft), öffnen Sie das Projekt erneut: Hat das Laufwerk Ihre Wahl behalten, führt dieses Öffnen sie aus; andernfalls fragt es erneut, welches Projekt behalten werden soll.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot write your choice to %1: %2. No copy was moved or removed.</source>
        <translation>Ihre Wahl kann nicht in %1 geschrieben werden: %2. Keine Kopie wurde verschoben oder entfernt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your choice was written to %1, but it does not read back whole. No copy was moved or removed.</source>
        <translation>Ihre Wahl wurde in %1 geschrieben, lässt sich aber nicht vollständig zurücklesen. Keine Kopie wurde verschoben oder entfernt.</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>It is finished now.</source>
        <translation>Das ist nun abgeschlossen.</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>The journal %1 stays until the drive takes writes: %2: %3.</source>
        <translation>Das Protokoll %1 bleibt, bis das Laufwerk wieder beschreibbar ist: %2: %3.</translation>
    </message>
    <message>
        <location line="-410"/>
        <source>The folder on the drive is a copy of the project on this computer: remove %1 from the drive, once you have kept what you need of it, and copy again.</source>
        <translation>Der Ordner auf dem Laufwerk ist eine Kopie des Projekts auf diesem Computer: Entfernen Sie %1 vom Laufwerk, sobald Sie behalten haben, was Sie davon brauchen, und kopieren Sie erneut.</translation>
    </message>
    <message>
        <location line="-471"/>
        <location line="+716"/>
        <source>A cut on a card or stick can hide files from its listing: check the drive with the system&apos;s disk check, which may bring them back, and open the project again. Otherwise open a copy of the project.</source>
        <translation>Ein Abbruch auf einer Karte oder einem Stick kann Dateien aus dem Verzeichnis verschwinden lassen: Prüfen Sie das Laufwerk mit der Datenträgerprüfung des Systems, die sie zurückbringen kann, und öffnen Sie das Projekt erneut. Andernfalls öffnen Sie eine Kopie des Projekts.</translation>
    </message>
    <message>
        <location line="-690"/>
        <source>A save of the project in %1 was cut off, and you chose the project before that save.</source>
        <translation>Ein Speichervorgang des Projekts in %1 wurde abgebrochen, und Sie haben das Projekt vor diesem Speichervorgang gewählt.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A save of the project in %1 was cut off, and you chose the project that save wrote.</source>
        <translation>Ein Speichervorgang des Projekts in %1 wurde abgebrochen, und Sie haben das von diesem Speichervorgang geschriebene Projekt gewählt.</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The old copies of these files cannot be shown whole (cut short, or overwritten), so that save must be completed instead of undone:
%1
Completing it failed: %2: %3.</source>
        <translation>Die alten Fassungen dieser Dateien lassen sich nicht als vollständig zeigen (gekürzt oder überschrieben), daher muss jener Speichervorgang abgeschlossen statt rückgängig gemacht werden:
%1
Das Abschließen ist fehlgeschlagen: %2: %3.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The old copies of these files are missing, so that save must be completed instead of undone:
%1
Completing it failed: %2: %3.</source>
        <translation>Die alten Fassungen dieser Dateien fehlen, daher muss jener Speichervorgang abgeschlossen statt rückgängig gemacht werden:
%1
Das Abschließen ist fehlgeschlagen: %2: %3.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The old copies of these files are missing, so that save was completed instead of undone, and the project is the one it wrote:
%1</source>
        <translation>Die alten Fassungen dieser Dateien fehlen, daher wurde jener Speichervorgang abgeschlossen statt rückgängig gemacht, und das Projekt ist das von ihm geschriebene:
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>These files do not hold what that save wrote (cut short, or unreadable), so the save was undone: their copies from before it were put back, and the project is as it was before that save:
%1</source>
        <translation>Diese Dateien enthalten nicht, was dieser Speichervorgang geschrieben hat (abgeschnitten oder unlesbar), daher wurde er rückgängig gemacht: Ihre Kopien von davor wurden zurückgelegt, und das Projekt ist so, wie es vor diesem Speichervorgang war:
%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The project in %1 is whole after a save that was cut off, but the last step of putting it right failed: %2: %3. Once the drive takes writes, the next copy to it finishes that step first.</source>
        <translation>Das Projekt in %1 ist nach einem abgebrochenen Speichervorgang vollständig, aber der letzte Schritt, es in Ordnung zu bringen, ist fehlgeschlagen: %2: %3. Sobald das Laufwerk beschreibbar ist, schließt das nächste Kopieren darauf diesen Schritt zuerst ab.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project in %1 is whole after a save that was cut off, but the last step of putting it right failed: %2: %3. The project can be opened; it can be saved again once the next open of it, on a drive that takes writes, has finished that step.</source>
        <translation>Das Projekt in %1 ist nach einem abgebrochenen Speichervorgang vollständig, aber der letzte Schritt, es in Ordnung zu bringen, ist fehlgeschlagen: %2: %3. Das Projekt kann geöffnet werden; gespeichert werden kann es wieder, sobald das nächste Öffnen auf einem beschreibbaren Laufwerk diesen Schritt abgeschlossen hat.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>That save was being completed, but once in place these files do not read back as it wrote them: %1. Nothing more was changed, and the copies from before that save were kept.</source>
        <translation>Dieser Speichervorgang wurde gerade abgeschlossen, aber an ihrem Platz lesen sich diese Dateien nicht so zurück, wie er sie geschrieben hat: %1. Es wurde nichts weiter geändert, und die Kopien von vor diesem Speichervorgang wurden behalten.</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>These files of the project in %1 cannot be shown whole (cut short, unreadable, or of a form that cannot be checked), and beside them waited copies that a save, cut off before it began to put its files in place, had written: %2. The project reads the files as they stand.</source>
        <translation>Diese Dateien des Projekts in %1 lassen sich nicht als vollständig zeigen (gekürzt, unlesbar oder in einer Form, die sich nicht prüfen lässt), und neben ihnen lagen Kopien, die ein Speichervorgang geschrieben hatte, der abgebrochen wurde, bevor er begann, seine Dateien an ihren Platz zu setzen: %2. Das Projekt liest die Dateien so, wie sie sind.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>These copies could not be set aside, and stay where they are; the next save of the project writes over them: %1.</source>
        <translation>Diese Kopien konnten nicht beiseitegelegt werden und bleiben, wo sie sind; das nächste Speichern des Projekts überschreibt sie: %1.</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Every file that save wrote is in its place, and the copies from before it may already be partly removed, so the project before that save cannot be shown to be whole: only the project that save wrote can be kept.</source>
        <translation>Jede Datei, die dieser Speichervorgang geschrieben hat, ist an ihrem Platz, und die Kopien von davor können schon teilweise entfernt sein; daher lässt sich nicht zeigen, dass das Projekt vor diesem Speichervorgang vollständig ist: Nur das von diesem Speichervorgang geschriebene Projekt kann behalten werden.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing that save wrote waits to be put in place, so the copies from before it may already be partly removed and the project before that save cannot be shown to be whole: only the project that save wrote can be kept.</source>
        <translation>Nichts, was dieser Speichervorgang geschrieben hat, wartet noch darauf, an seinen Platz gesetzt zu werden; die Kopien von davor können daher schon teilweise entfernt sein, und es lässt sich nicht zeigen, dass das Projekt vor diesem Speichervorgang vollständig ist: Nur das von diesem Speichervorgang geschriebene Projekt kann behalten werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The project database %1 has no copy that save wrote that can be shown whole, and nothing that save wrote waits to be put in place, so the copies from before it may already be partly removed: the project before that save can be kept, but where a copy from before it was removed, it reads the one that save wrote.</source>
        <translation>Von der Projektdatenbank %1 gibt es keine von diesem Speichervorgang geschriebene Kopie, die sich als vollständig zeigen lässt, und nichts, was er geschrieben hat, wartet noch darauf, an seinen Platz gesetzt zu werden; die Kopien von davor können daher schon teilweise entfernt sein: Das Projekt vor diesem Speichervorgang kann behalten werden, doch wo eine Kopie von davor entfernt wurde, liest es die von diesem Speichervorgang geschriebene.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Nothing tells which project&apos;s copy stands at the names of these files, so neither project can be shown to be whole; whichever you keep reads them:
%1</source>
        <translation>Nichts zeigt, welchem Projekt die Kopien unter den Namen dieser Dateien gehören; daher lässt sich von keinem der beiden Projekte zeigen, dass es vollständig ist, und welches Sie auch behalten, es liest sie:
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>These files have no copy from before that save and nothing at their own names. Kept, the project before that save is without them, and these copies of them are kept under names of their own:
%1</source>
        <translation>Diese Dateien haben keine Kopie von vor diesem Speichervorgang und nichts unter ihren eigenen Namen. Behalten Sie das Projekt vor diesem Speichervorgang, ist es ohne sie, und diese Kopien von ihnen werden unter eigenen Namen aufbewahrt:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These files have no copy from before that save, and what stands at their own names is no copy of either project that can be shown whole (cut short, unreadable, or of a form that cannot be checked). Kept, the project before that save reads those:
%1</source>
        <translation>Diese Dateien haben keine Kopie von vor diesem Speichervorgang, und was unter ihren eigenen Namen steht, ist keine Kopie eines der beiden Projekte, die sich als vollständig zeigen lässt (gekürzt, unlesbar oder in einer Form, die sich nicht prüfen lässt). Behalten Sie das Projekt vor diesem Speichervorgang, liest es diese:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These files have no copy that save wrote and nothing at their own names. Kept, the project that save wrote is without them, and these copies of them are kept under names of their own:
%1</source>
        <translation>Diese Dateien haben keine von diesem Speichervorgang geschriebene Kopie und nichts unter ihren eigenen Namen. Behalten Sie das von diesem Speichervorgang geschriebene Projekt, ist es ohne sie, und diese Kopien von ihnen werden unter eigenen Namen aufbewahrt:
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These files have no copy that save wrote, and what stands at their own names is no copy of either project that can be shown whole (cut short, unreadable, or of a form that cannot be checked). Kept, the project that save wrote reads those:
%1</source>
        <translation>Diese Dateien haben keine von diesem Speichervorgang geschriebene Kopie, und was unter ihren eigenen Namen steht, ist keine Kopie eines der beiden Projekte, die sich als vollständig zeigen lässt (gekürzt, unlesbar oder in einer Form, die sich nicht prüfen lässt). Behalten Sie das von diesem Speichervorgang geschriebene Projekt, liest es diese:
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>These copies stand under names shortened to fit the drive, and nothing tells which file each stands for: whichever project you choose, they are kept under names of their own:
%1</source>
        <translation>Diese Kopien stehen unter Namen, die für das Laufwerk gekürzt wurden, und nichts zeigt, für welche Datei jede steht: Welches Projekt Sie auch wählen, sie werden unter eigenen Namen aufbewahrt:
%1</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>%1 is the journal of a save, but it cannot be read whole (%2 of its %3 bytes could be read). Nothing was undone or completed.</source>
        <translation>%1 ist das Protokoll eines Speichervorgangs, kann aber nicht vollständig gelesen werden (%2 seiner %3 Bytes waren lesbar). Es wurde nichts rückgängig gemacht oder abgeschlossen.</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Putting the project before that save in place, as you chose after a save of the project in %1 was cut off, was itself cut off, and its database %2, once in place, does not read back as the copy you chose (cut short, or unreadable).</source>
        <translation>Das Einsetzen des Projekts vor diesem Speichervorgang, das Sie nach einem abgebrochenen Speichervorgang des Projekts in %1 gewählt hatten, wurde selbst abgebrochen, und seine Datenbank %2 liest sich an ihrem Platz nicht als die gewählte Kopie zurück (gekürzt oder unlesbar).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Putting the project that save wrote in place, as you chose after a save of the project in %1 was cut off, was itself cut off, and its database %2, once in place, does not read back as the copy you chose (cut short, or unreadable).</source>
        <translation>Das Einsetzen des von diesem Speichervorgang geschriebenen Projekts, das Sie nach einem abgebrochenen Speichervorgang des Projekts in %1 gewählt hatten, wurde selbst abgebrochen, und seine Datenbank %2 liest sich an ihrem Platz nicht als die gewählte Kopie zurück (gekürzt oder unlesbar).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Putting the project before that save in place, as you chose after a save of the project in %1 was cut off, was itself cut off, and the copy of its database %2 is gone.</source>
        <translation>Das Einsetzen des Projekts vor diesem Speichervorgang, das Sie nach einem abgebrochenen Speichervorgang des Projekts in %1 gewählt hatten, wurde selbst abgebrochen, und die Kopie seiner Datenbank %2 ist verloren.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Putting the project that save wrote in place, as you chose after a save of the project in %1 was cut off, was itself cut off, and the copy of its database %2 is gone.</source>
        <translation>Das Einsetzen des von diesem Speichervorgang geschriebenen Projekts, das Sie nach einem abgebrochenen Speichervorgang des Projekts in %1 gewählt hatten, wurde selbst abgebrochen, und die Kopie seiner Datenbank %2 ist verloren.</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>These files have no copy of the project before that save, and the project is without them: %1.</source>
        <translation>Diese Dateien haben keine Kopie des Projekts vor diesem Speichervorgang, und das Projekt ist ohne sie: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These files have no copy of the project that save wrote, and the project is without them: %1.</source>
        <translation>Diese Dateien haben keine Kopie des von diesem Speichervorgang geschriebenen Projekts, und das Projekt ist ohne sie: %1.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>These files have no copy of the project before that save, and at their own names stand the copies that save wrote, which the project reads: %1.</source>
        <translation>Diese Dateien haben keine Kopie des Projekts vor diesem Speichervorgang, und unter ihren eigenen Namen stehen die von diesem Speichervorgang geschriebenen Kopien, die das Projekt liest: %1.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These files have no copy of the project that save wrote, and at their own names stand their copies from before it, which the project reads: %1.</source>
        <translation>Diese Dateien haben keine Kopie des von diesem Speichervorgang geschriebenen Projekts, und unter ihren eigenen Namen stehen ihre Kopien von davor, die das Projekt liest: %1.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These files have no copy of the project before that save, and what stands at their own names is no copy of either project that can be shown whole (cut short, unreadable, or of a form that cannot be checked), which the project reads: %1.</source>
        <translation>Diese Dateien haben keine Kopie des Projekts vor diesem Speichervorgang, und was unter ihren eigenen Namen steht, ist keine Kopie eines der beiden Projekte, die sich als vollständig zeigen lässt (gekürzt, unlesbar oder in einer Form, die sich nicht prüfen lässt); das Projekt liest es: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These files have no copy of the project that save wrote, and what stands at their own names is no copy of either project that can be shown whole (cut short, unreadable, or of a form that cannot be checked), which the project reads: %1.</source>
        <translation>Diese Dateien haben keine Kopie des von diesem Speichervorgang geschriebenen Projekts, und was unter ihren eigenen Namen steht, ist keine Kopie eines der beiden Projekte, die sich als vollständig zeigen lässt (gekürzt, unlesbar oder in einer Form, die sich nicht prüfen lässt); das Projekt liest es: %1.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>These copies were set aside under names of their own, which no later open or save changes: %1. To use such a copy, close the project, give it the name of its file and open the project again.</source>
        <translation>Diese Kopien wurden unter eigenen Namen beiseitegelegt, die kein späteres Öffnen oder Speichern ändert: %1. Um eine solche Kopie zu verwenden, schließen Sie das Projekt, geben Sie ihr den Namen ihrer Datei und öffnen Sie das Projekt erneut.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>These copies cannot be read whole, so they could not be set aside, and stay where they are: %1.</source>
        <translation>Diese Kopien lassen sich nicht vollständig lesen; sie konnten daher nicht beiseitegelegt werden und bleiben, wo sie sind: %1.</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The copies in %1 do not make the project before that save whole. Nothing was changed.</source>
        <translation>Die Kopien in %1 ergeben das Projekt vor diesem Speichervorgang nicht vollständig. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The copies in %1 do not make the project that save wrote whole. Nothing was changed.</source>
        <translation>Die Kopien in %1 ergeben das von diesem Speichervorgang geschriebene Projekt nicht vollständig. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>These copies from before that save cannot be read whole: %1. Nothing was changed.</source>
        <translation>Diese Kopien von vor diesem Speichervorgang lassen sich nicht vollständig lesen: %1. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These copies that save wrote cannot be read whole: %1. Nothing was changed.</source>
        <translation>Diese von diesem Speichervorgang geschriebenen Kopien lassen sich nicht vollständig lesen: %1. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Putting the project before that save in place, as you chose after a save of the project in %1 was cut off, was itself cut off.</source>
        <translation>Das Einsetzen des Projekts vor diesem Speichervorgang, das Sie nach einem abgebrochenen Speichervorgang des Projekts in %1 gewählt hatten, wurde selbst abgebrochen.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Putting the project that save wrote in place, as you chose after a save of the project in %1 was cut off, was itself cut off.</source>
        <translation>Das Einsetzen des von diesem Speichervorgang geschriebenen Projekts, das Sie nach einem abgebrochenen Speichervorgang des Projekts in %1 gewählt hatten, wurde selbst abgebrochen.</translation>
    </message>
    <message>
        <location line="-427"/>
        <source>The folder %1 cannot be listed: %2. The copies that save left in it cannot be known, so no file was removed, and the journal stays.</source>
        <translation>Der Ordner %1 lässt sich nicht auflisten: %2. Die Kopien, die dieser Speichervorgang darin hinterlassen hat, lassen sich nicht feststellen, daher wurde keine Datei entfernt, und das Journal bleibt.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No file was removed. These are the copies from before that save:
%1
These are the copies that save wrote:
%2</source>
        <translation>Es wurde keine Datei entfernt. Dies sind die Kopien von vor diesem Speichervorgang:
%1
Dies sind die Kopien, die dieser Speichervorgang geschrieben hat:
%2</translation>
    </message>
    <message>
        <location line="+407"/>
        <source>%1 is the journal of an interrupted save, but none of the files it names waits to be put in place or back:
%2
Nothing was undone; the project was left as it is.</source>
        <translation>%1 ist das Protokoll eines unterbrochenen Speicherns, aber keine der Dateien, die es nennt, wartet noch darauf, an ihren Platz gestellt oder zurückgestellt zu werden:
%2
Nichts wurde rückgängig gemacht; das Projekt bleibt unverändert.</translation>
    </message>
</context>
</TS>
