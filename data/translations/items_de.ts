<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AirCondictionUI</name>
    <message>
        <location filename="../../items/aircondictionui.cpp" line="+259"/>
        <source>Aircondiction</source>
        <translation>Klimaanlage</translation>
    </message>
    <message>
        <location line="-73"/>
        <source>mode 1:
send value:%1
feedback value:%2</source>
        <translation>Modus 1:
Sendewert:%1
Rückmeldewert:%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode 2:
send value:%1
feedback value:%2</source>
        <translation>Modus 2:
Sendewert:%1
Rückmeldewert:%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode 3:
send value:%1
feedback value:%2</source>
        <translation>Modus 3:
Sendewert:%1
Rückmeldewert:%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode 4:
send value:%1
feedback value:%2</source>
        <translation>Modus 4:
Sendewert:%1
Rückmeldewert:%2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>fan speed:
send value 1:%1
feedback value 1:%2
</source>
        <translation>Lüfterstufe:
Sendewert 1:%1
Rückmeldewert 1:%2
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fan speed:
send value 2:%1
feedback value 2:%2
</source>
        <translation>Lüfterstufe:
Sendewert 2:%1
Rückmeldewert 2:%2
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fan speed:
send value 3:%1
feedback value 3:%2
</source>
        <translation>Lüfterstufe:
Sendewert 3:%1
Rückmeldewert 3:%2
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fan speed:
send value 4:%1
feedback value 4:%2
</source>
        <translation>Lüfterstufe:
Sendewert 4:%1
Rückmeldewert 4:%2
</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>setting group addr:%1
</source>
        <translation>Gruppenadr. Setzen:%1
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>feedback group addr:%1</source>
        <translation>Gruppenadr. Rückmeldung:%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Power:
setting group addr:%1
feedback group addr:%2</source>
        <translation>Ein/Aus:
Gruppenadr. Setzen:%1
Gruppenadr. Rückmeldung:%2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Cold:Enable
Addr:%1</source>
        <translation>Kühlen:Aktiv
Adr.:%1</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>Heat:Enable
Addr:%1</source>
        <translation>Heizen:Aktiv
Adr.:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dehumidify:Enable
Addr:%1</source>
        <translation>Entfeuchten:Aktiv
Adr.:%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Heating Key</source>
        <translation>Taste wärmer</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Fan:Enable
Addr:%1</source>
        <translation>Lüften:Aktiv
Adr.:%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fan speed:High
Addr:%1</source>
        <translation>Lüfterstufe:Hoch
Adr.:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan speed:Middle
Addr:%1</source>
        <translation>Lüfterstufe:Mittel
Adr.:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan speed:Low
Addr:%1</source>
        <translation>Lüfterstufe:Niedrig
Adr.:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan speed:Auto
Addr:%1</source>
        <translation>Lüfterstufe:Auto
Adr.:%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cooling Key</source>
        <translation>Taste kühler</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Status:Open
Addr:%1</source>
        <translation>Status:Offen
Adr.:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status:Close
Addr:%1</source>
        <translation>Status:Geschlossen
Adr.:%1</translation>
    </message>
</context>
<context>
    <name>AirMeterUi</name>
    <message>
        <location filename="../../items/airmeterui.cpp" line="+239"/>
        <source>Air meter</source>
        <translation>Luftgütemesser</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>[AQI]
page_1:
 addr:%1
 length:%2
</source>
        <translation>[AQI]
Seite_1:
 Adr.:%1
 Länge:%2
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
page_2:
 addr:%1
 length:%2
</source>
        <translation>
Seite_2:
 Adr.:%1
 Länge:%2
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
page_3:
 addr:%1
 length:%2
</source>
        <translation>
Seite_3:
 Adr.:%1
 Länge:%2
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
page_4:
 addr:%1
 length:%2</source>
        <translation>
Seite_4:
 Adr.:%1
 Länge:%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>[page number]
current page number:%1</source>
        <translation>[Seitenzahl]
aktuelle Seitenzahl:%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>[function 1]
page_1:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>[Funktion 1]
Seite_1:
 Name:%1
 Adr.:%2
 Länge:%3
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[function 2]
page_1:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>[Funktion 2]
Seite_1:
 Name:%1
 Adr.:%2
 Länge:%3
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[function 3]
page_1:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>[Funktion 3]
Seite_1:
 Name:%1
 Adr.:%2
 Länge:%3
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[function 4]
page_1:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>[Funktion 4]
Seite_1:
 Name:%1
 Adr.:%2
 Länge:%3
</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>
page_2:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>
Seite_2:
 Name:%1
 Adr.:%2
 Länge:%3
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
page_3:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>
Seite_3:
 Name:%1
 Adr.:%2
 Länge:%3
</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>
page_4:
 name:%1
 addr:%2
 length:%3
</source>
        <translation>
Seite_4:
 Name:%1
 Adr.:%2
 Länge:%3
</translation>
    </message>
</context>
<context>
    <name>BgMusicUI</name>
    <message>
        <location filename="../../items/bgmusicui.cpp" line="+220"/>
        <source>List key:
mode status set addr:%1
mode feedback status addr:%2
music source status set addr:%3
music source feedback status addr:%4</source>
        <translation>Listentaste:
Modus Setzadr.:%1
Modus Rückmeldeadr.:%2
Quelle Setzadr.:%3
Quelle Rückmeldeadr.:%4</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>power setting:
status set addr:%1
feedback status addr:%2</source>
        <translation>Ein/Aus:
Setzadr.:%1
Rückmeldeadr.:%2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>previous/next track setting:
status set addr:%1</source>
        <translation>Titel vor/zurück:
Setzadr.:%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>volume setting:
status set addr:%1
feedback status addr:%2</source>
        <translation>Lautstärke:
Setzadr.:%1
Rückmeldeadr.:%2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Volume down</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume up</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>play-stop setting:
status set addr:%1
feedback status addr:%2</source>
        <translation>Wiedergabe/Stopp:
Setzadr.:%1
Rückmeldeadr.:%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>List key
Play mode:%1
Audio source:%2
Play mode addr:%3
Audio source addr:%4</source>
        <translation>Listentaste
Wiedergabemodus:%1
Audioquelle:%2
Wiedergabemodus Adr.:%3
Audioquelle Adr.:%4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Status:close
Addr:%1</source>
        <translation>Status:aus
Adr.:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status:open
Addr:%1</source>
        <translation>Status:ein
Adr.:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous track</source>
        <translation>Vorheriger Titel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next track</source>
        <translation>Nächster Titel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Play status:stop
Addr:%1</source>
        <translation>Wiedergabe:gestoppt
Adr.:%1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play status:play
Addr:%1</source>
        <translation>Wiedergabe:läuft
Adr.:%1</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Background Music</source>
        <translation>Hintergrundmusik</translation>
    </message>
</context>
<context>
    <name>CatalogueUi</name>
    <message>
        <location filename="../../items/catalogueui.cpp" line="+96"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
</context>
<context>
    <name>CurtainUI</name>
    <message>
        <location filename="../../items/curtainui.cpp" line="+279"/>
        <source>type:curtain</source>
        <translation>Typ: Vorhang</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>travel addr.:</source>
        <translation>Fahr-Adr.:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>stop addr.:</source>
        <translation>Stopp-Adr.:</translation>
    </message>
</context>
<context>
    <name>CustomUI</name>
    <message>
        <location filename="../../items/customui.cpp" line="+125"/>
        <source>type:customize</source>
        <translation>Typ: Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>telegram 1 addr.:</source>
        <translation>Telegramm 1 Adr.:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>telegram %1 addr.:</source>
        <translation>Telegramm %1 Adr.:</translation>
    </message>
</context>
<context>
    <name>DimmingUI</name>
    <message>
        <location filename="../../items/dimmingui.cpp" line="+164"/>
        <source>type:dimming</source>
        <translation>Typ: Dimmer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>switch addr.:</source>
        <translation>Schalt-Adr.:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dimming addr.:</source>
        <translation>Dimm-Adr.:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>status addr.:</source>
        <translation>Status-Adr.:</translation>
    </message>
</context>
<context>
    <name>GraphicsScene</name>
    <message>
        <location filename="../../items/controlkinds.h" line="+125"/>
        <source>switch function</source>
        <translation>Funktion: Schalter</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>dimming function</source>
        <translation>Funktion: Dimmer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>dimming</source>
        <translation>Dimmer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>curtain function</source>
        <translation>Funktion: Vorhang</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>curtain</source>
        <translation>Vorhang</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>scene function</source>
        <translation>Funktion: Szene</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>customize function</source>
        <translation>Funktion: Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>customize</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>HVAC function</source>
        <translation>Funktion: Thermostat</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>HVAC</source>
        <translation>Thermostat</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>air condition function</source>
        <translation>Funktion: Klimaanlage</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>air condition</source>
        <translation>Klimaanlage</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>background music</source>
        <translation>Hintergrundmusik</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>air meter function</source>
        <translation>Funktion: Luftgütemesser</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>air meter</source>
        <translation>Luftgütemesser</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>RGB function</source>
        <translation>Funktion: RGB-Dimmer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>RGB</source>
        <translation>RGB-Dimmer</translation>
    </message>
</context>
<context>
    <name>SceneUI</name>
    <message>
        <location filename="../../items/sceneui.cpp" line="+107"/>
        <source>type:scene</source>
        <translation>Typ: Szene</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>group addr.:</source>
        <translation>Gruppenadr.:</translation>
    </message>
</context>
<context>
    <name>SwitchUI</name>
    <message>
        <location filename="../../items/switchui.cpp" line="+116"/>
        <source>type:switch</source>
        <translation>Typ: Schalter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>switch addr.:</source>
        <translation>Schalt-Adr.:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>status addr.:</source>
        <translation>Status-Adr.:</translation>
    </message>
</context>
<context>
    <name>ThermostatUI</name>
    <message>
        <location filename="../../items/thermostatui.cpp" line="+363"/>
        <source>HVAC</source>
        <translation>Thermostat</translation>
    </message>
    <message>
        <location line="-118"/>
        <source>[Cool]</source>
        <translation>[Kühlen]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[Heat]</source>
        <translation>[Heizen]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[Fan speed]</source>
        <translation>[Lüfterstufe]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[Fan auto]</source>
        <translation>[Lüfter Auto]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[Comfort]</source>
        <translation>[Komfort]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[Standby]</source>
        <translation>[Standby]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[Night]</source>
        <translation>[Nacht]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[Protection]</source>
        <translation>[Schutz]</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1
Send:
Addr.=%2
Length=%3
Value=%4
Status:
Addr.=%5
Length=%6
Value=%7</source>
        <translation>%1
Senden:
Adr.=%2
Länge=%3
Wert=%4
Status:
Adr.=%5
Länge=%6
Wert=%7</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1
Send:
Addr.=%2
Length=%3
Value=%4</source>
        <translation>%1
Senden:
Adr.=%2
Länge=%3
Wert=%4</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1
Send:
Addr.=%2
Length=%3
Status:
Addr.=%4
Length=%5</source>
        <translation>%1
Senden:
Adr.=%2
Länge=%3
Status:
Adr.=%4
Länge=%5</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Indoor temperature
</source>
        <translation>Innentemperatur
</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+3"/>
        <source>Addr.=%1
Length=%2
</source>
        <translation>Adr.=%1
Länge=%2
</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Outdoor temperature
</source>
        <translation>Außentemperatur
</translation>
    </message>
    <message>
        <location line="+15"/>
        <location line="+5"/>
        <location line="+5"/>
        <source>Disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>indoor</source>
        <translation>innen</translation>
    </message>
</context>
</TS>
