<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
    <context>
        <name>AirCondictionUI</name>
        <message>
            <source>Aircondiction</source>
            <translation>Klimaanlage</translation>
        </message>
        <message>
            <source>Warnning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>Mode send data must be setting differently!</source>
            <translation>Die Sendewerte der Betriebsarten müssen verschieden sein!</translation>
        </message>
        <message>
            <source>Fanspeed send data must be setting differently!</source>
            <translation>Die Sendewerte der Lüfterstufen müssen verschieden sein!</translation>
        </message>
        <message>
            <source>Fanspeed send data must be setting from small to large!</source>
            <translation>Die Sendewerte der Lüfterstufen müssen von klein nach groß steigen!</translation>
        </message>
        <message>
            <source>mode 1:
send value:%1
feedback value:%2</source>
            <translation>Modus 1:
Sendewert:%1
Rückmeldewert:%2</translation>
        </message>
        <message>
            <source>mode 2:
send value:%1
feedback value:%2</source>
            <translation>Modus 2:
Sendewert:%1
Rückmeldewert:%2</translation>
        </message>
        <message>
            <source>mode 3:
send value:%1
feedback value:%2</source>
            <translation>Modus 3:
Sendewert:%1
Rückmeldewert:%2</translation>
        </message>
        <message>
            <source>mode 4:
send value:%1
feedback value:%2</source>
            <translation>Modus 4:
Sendewert:%1
Rückmeldewert:%2</translation>
        </message>
        <message>
            <source>fanspeed:
send value 1:%1
feedback value 1:%2
</source>
            <translation>Lüfterstufe:
Sendewert 1:%1
Rückmeldewert 1:%2
</translation>
        </message>
        <message>
            <source>fanspeed:
send value 2:%1
feedback value 2:%2
</source>
            <translation>Lüfterstufe:
Sendewert 2:%1
Rückmeldewert 2:%2
</translation>
        </message>
        <message>
            <source>fanspeed:
send value 3:%1
feedback value 3:%2
</source>
            <translation>Lüfterstufe:
Sendewert 3:%1
Rückmeldewert 3:%2
</translation>
        </message>
        <message>
            <source>fanspeed:
send value 4:%1
feedback value 4:%2
</source>
            <translation>Lüfterstufe:
Sendewert 4:%1
Rückmeldewert 4:%2
</translation>
        </message>
        <message>
            <source>setting group addr:%1
</source>
            <translation>Gruppenadr. Setzen:%1
</translation>
        </message>
        <message>
            <source>feedback group addr:%1</source>
            <translation>Gruppenadr. Rückmeldung:%1</translation>
        </message>
        <message>
            <source>Power:
setting group addr:%1
feedback group addr:%2</source>
            <translation>Ein/Aus:
Gruppenadr. Setzen:%1
Gruppenadr. Rückmeldung:%2</translation>
        </message>
        <message>
            <source>Cold:Enable
Addr:%1</source>
            <translation>Kühlen:Aktiv
Adr.:%1</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>Deaktiviert</translation>
        </message>
        <message>
            <source>Heat:Enable
Addr:%1</source>
            <translation>Heizen:Aktiv
Adr.:%1</translation>
        </message>
        <message>
            <source>Dehumidity:Enable
Addr:%1</source>
            <translation>Entfeuchten:Aktiv
Adr.:%1</translation>
        </message>
        <message>
            <source>Fan:Enable
Addr:%1</source>
            <translation>Lüften:Aktiv
Adr.:%1</translation>
        </message>
        <message>
            <source>Fan speed:High
Addr:%1</source>
            <translation>Lüfterstufe:Hoch
Adr.:%1</translation>
        </message>
        <message>
            <source>Fan speed:Middle
Addr:%1</source>
            <translation>Lüfterstufe:Mittel
Adr.:%1</translation>
        </message>
        <message>
            <source>Fan speed:Low
Addr:%1</source>
            <translation>Lüfterstufe:Niedrig
Adr.:%1</translation>
        </message>
        <message>
            <source>Fan speed:Auto
Addr:%1</source>
            <translation>Lüfterstufe:Auto
Adr.:%1</translation>
        </message>
        <message>
            <source>Cooling Key</source>
            <translation>Taste kühler</translation>
        </message>
        <message>
            <source>Warming Key</source>
            <translation>Taste wärmer</translation>
        </message>
        <message>
            <source>Status:Open
Addr:%1</source>
            <translation>Status:Offen
Adr.:%1</translation>
        </message>
        <message>
            <source>Status:Close
Addr:%1</source>
            <translation>Status:Geschlossen
Adr.:%1</translation>
        </message>
    </context>
    <context>
        <name>AirMeterUi</name>
        <message>
            <source>Air meter</source>
            <translation>Luftgütemesser</translation>
        </message>
        <message>
            <source>Temperature</source>
            <translation>Temperatur</translation>
        </message>
        <message>
            <source>RH</source>
            <translation>rel. Feuchte</translation>
        </message>
        <message>
            <source>PM2.5</source>
            <translation>PM2,5</translation>
        </message>
        <message>
            <source>VOC</source>
            <translation>VOC</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>Deaktiviert</translation>
        </message>
        <message>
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
            <source>[page number]
current page number:%1</source>
            <translation>[Seitenzahl]
aktuelle Seitenzahl:%1</translation>
        </message>
        <message>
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
            <source>background music</source>
            <translation>Hintergrundmusik</translation>
        </message>
        <message>
            <source>Send data format error</source>
            <translation>Fehler in den Sendewerten</translation>
        </message>
        <message>
            <source>Send data must be different value!</source>
            <translation>Die Sendewerte müssen verschieden sein!</translation>
        </message>
        <message>
            <source>single cycle</source>
            <translation>Titel wiederholen</translation>
        </message>
        <message>
            <source>random</source>
            <translation>Zufällig</translation>
        </message>
        <message>
            <source>all repeate</source>
            <translation>Alle wiederholen</translation>
        </message>
        <message>
            <source>order cycle</source>
            <translation>Der Reihe nach</translation>
        </message>
        <message>
            <source>SD card</source>
            <translation>SD-Karte</translation>
        </message>
        <message>
            <source>External audio source</source>
            <translation>Externe Audioquelle</translation>
        </message>
        <message>
            <source>FM</source>
            <translation>UKW</translation>
        </message>
        <message>
            <source>U disk</source>
            <translation>USB-Stick</translation>
        </message>
        <message>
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
            <source>power setting:
status set addr:%1
feedback status addr:%2</source>
            <translation>Ein/Aus:
Setzadr.:%1
Rückmeldeadr.:%2</translation>
        </message>
        <message>
            <source>pre-next music setting:
status set addr:%1</source>
            <translation>Titel vor/zurück:
Setzadr.:%1</translation>
        </message>
        <message>
            <source>play-stop setting:
status set addr:%1
feedback status addr:%2</source>
            <translation>Wiedergabe/Stopp:
Setzadr.:%1
Rückmeldeadr.:%2</translation>
        </message>
        <message>
            <source>volumn setting:
status set addr:%1
feedback status addr:%2</source>
            <translation>Lautstärke:
Setzadr.:%1
Rückmeldeadr.:%2</translation>
        </message>
        <message>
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
            <source>Status:close
Addr:%1</source>
            <translation>Status:aus
Adr.:%1</translation>
        </message>
        <message>
            <source>Status:open
Addr:%1</source>
            <translation>Status:ein
Adr.:%1</translation>
        </message>
        <message>
            <source>Previous track</source>
            <translation>Vorheriger Titel</translation>
        </message>
        <message>
            <source>Next track</source>
            <translation>Nächster Titel</translation>
        </message>
        <message>
            <source>Play status:stop
Addr:%1</source>
            <translation>Wiedergabe:gestoppt
Adr.:%1</translation>
        </message>
        <message>
            <source>Play status:play
Addr:%1</source>
            <translation>Wiedergabe:läuft
Adr.:%1</translation>
        </message>
        <message>
            <source>Volumn down</source>
            <translation>Leiser</translation>
        </message>
        <message>
            <source>Volumn up</source>
            <translation>Lauter</translation>
        </message>
        <message>
            <source>Background Music</source>
            <translation>Hintergrundmusik</translation>
        </message>
    </context>
    <context>
        <name>CatalogueUi</name>
        <message>
            <source>Page %1</source>
            <translation>Seite %1</translation>
        </message>
        <message>
            <source>Edit</source>
            <translation>Bearbeiten</translation>
        </message>
    </context>
    <context>
        <name>CurtainUI</name>
        <message>
            <source>Curtain</source>
            <translation>Vorhang</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Offen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Geschlossen</translation>
        </message>
        <message>
            <source>Stop</source>
            <translation>Stopp</translation>
        </message>
        <message>
            <source>type:curtain</source>
            <translation>Typ: Vorhang</translation>
        </message>
        <message>
            <source>Address:</source>
            <translation>Adresse:</translation>
        </message>
        <message>
            <source>travel addr.:</source>
            <translation>Fahr-Adr.:</translation>
        </message>
        <message>
            <source>stop addr.:</source>
            <translation>Stopp-Adr.:</translation>
        </message>
    </context>
    <context>
        <name>CustomUI</name>
        <message>
            <source>Customize</source>
            <translation>Benutzerdefiniert</translation>
        </message>
        <message>
            <source>type:customize</source>
            <translation>Typ: Benutzerdefiniert</translation>
        </message>
        <message>
            <source>Address:</source>
            <translation>Adresse:</translation>
        </message>
        <message>
            <source>telegram 1 addr.:</source>
            <translation>Telegramm 1 Adr.:</translation>
        </message>
        <message>
            <source>telegram %1 addr.:</source>
            <translation>Telegramm %1 Adr.:</translation>
        </message>
    </context>
    <context>
        <name>DimmingUI</name>
        <message>
            <source>Dimming</source>
            <translation>Dimmer</translation>
        </message>
        <message>
            <source>type:dimming</source>
            <translation>Typ: Dimmer</translation>
        </message>
        <message>
            <source>Address:</source>
            <translation>Adresse:</translation>
        </message>
        <message>
            <source>switch addr.:</source>
            <translation>Schalt-Adr.:</translation>
        </message>
        <message>
            <source>dimming addr.:</source>
            <translation>Dimm-Adr.:</translation>
        </message>
        <message>
            <source>status addr.:</source>
            <translation>Status-Adr.:</translation>
        </message>
    </context>
    <context>
        <name>RgbUI</name>
        <message>
            <source>Rgb dimming</source>
            <translation>RGB-Dimmer</translation>
        </message>
    </context>
    <context>
        <name>SceneUI</name>
        <message>
            <source>Scene</source>
            <translation>Szene</translation>
        </message>
        <message>
            <source>type:scene</source>
            <translation>Typ: Szene</translation>
        </message>
        <message>
            <source>Address:</source>
            <translation>Adresse:</translation>
        </message>
        <message>
            <source>group addr.:</source>
            <translation>Gruppenadr.:</translation>
        </message>
    </context>
    <context>
        <name>SwitchUI</name>
        <message>
            <source>Switch</source>
            <translation>Schalter</translation>
        </message>
        <message>
            <source>type:switch</source>
            <translation>Typ: Schalter</translation>
        </message>
        <message>
            <source>Address:</source>
            <translation>Adresse:</translation>
        </message>
        <message>
            <source>switch addr.:</source>
            <translation>Schalt-Adr.:</translation>
        </message>
        <message>
            <source>status addr.:</source>
            <translation>Status-Adr.:</translation>
        </message>
    </context>
    <context>
        <name>ThermostatUI</name>
        <message>
            <source>HVAC</source>
            <translation>Thermostat</translation>
        </message>
        <message>
            <source>[Cool]</source>
            <translation>[Kühlen]</translation>
        </message>
        <message>
            <source>[Heat]</source>
            <translation>[Heizen]</translation>
        </message>
        <message>
            <source>[Fanspeed]</source>
            <translation>[Lüfterstufe]</translation>
        </message>
        <message>
            <source>[Fan auto]</source>
            <translation>[Lüfter Auto]</translation>
        </message>
        <message>
            <source>[Comfort]</source>
            <translation>[Komfort]</translation>
        </message>
        <message>
            <source>[Standby]</source>
            <translation>[Standby]</translation>
        </message>
        <message>
            <source>[Night]</source>
            <translation>[Nacht]</translation>
        </message>
        <message>
            <source>[Protection]</source>
            <translation>[Schutz]</translation>
        </message>
        <message>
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
            <source>Indoor temperature
</source>
            <translation>Innentemperatur
</translation>
        </message>
        <message>
            <source>Addr.=%1
Length=%2
</source>
            <translation>Adr.=%1
Länge=%2
</translation>
        </message>
        <message>
            <source>Outdoor temperature
</source>
            <translation>Außentemperatur
</translation>
        </message>
        <message>
            <source>Disable</source>
            <translation>Deaktiviert</translation>
        </message>
    </context>
    <context>
        <name>NodeUI</name>
        <message>
            <source>Warnning</source>
            <translation>Warnung</translation>
        </message>
        <message>
            <source>Assigning a dropped address is not available yet.</source>
            <translation>Das Zuweisen einer abgelegten Adresse ist noch nicht verfügbar.</translation>
        </message>
        <message>
            <source>The setting dialog of this control is not available yet.</source>
            <translation>Der Einstellungsdialog dieses Steuerelements ist noch nicht verfügbar.</translation>
        </message>
        <message>
            <source>1 Bit</source>
            <translation>1 Bit</translation>
        </message>
        <message>
            <source>2 Bit</source>
            <translation>2 Bit</translation>
        </message>
        <message>
            <source>4 Bit</source>
            <translation>4 Bit</translation>
        </message>
        <message>
            <source>6 Bit</source>
            <translation>6 Bit</translation>
        </message>
        <message>
            <source>1 Byte</source>
            <translation>1 Byte</translation>
        </message>
        <message>
            <source>2 Byte</source>
            <translation>2 Byte</translation>
        </message>
    </context>
</TS>
