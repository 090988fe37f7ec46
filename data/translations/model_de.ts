<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>GeneralParameter</name>
    <message>
        <location filename="../../model/generalparameter.cpp" line="+77"/>
        <source>save scene ?</source>
        <translation>Szene speichern ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update data now ?</source>
        <translation>Daten jetzt aktualisieren ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Brightness Value:</source>
        <translation>Aktueller Helligkeitswert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current Fan Speed Value:</source>
        <translation>Aktuelle Lüfterstufe:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setpoint Temperature:</source>
        <translation>Solltemperatur:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Setup</source>
        <translation>Zeiteinstellung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Switch</source>
        <translation>Zeitschaltuhr</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>page %1</source>
        <translation>Seite %1</translation>
    </message>
</context>
<context>
    <name>OptionTexts</name>
    <message>
        <location filename="../../model/optiontexts.cpp" line="+12"/>
        <source>order cycle</source>
        <translation>Der Reihe nach</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>single cycle</source>
        <translation>Titel wiederholen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>random</source>
        <translation>Zufallswiedergabe</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>repeat all</source>
        <translation>Alle wiederholen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stop</source>
        <comment>playback</comment>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>start</source>
        <comment>playback</comment>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="-16"/>
        <source>USB drive</source>
        <translation>USB-Stick</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SD card</source>
        <translation>SD-Karte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>External audio source</source>
        <translation>Externe Audioquelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FM</source>
        <translation>UKW</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+2"/>
        <source>close</source>
        <comment>switched off</comment>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>open</source>
        <comment>switched on</comment>
        <translation>Ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cool</source>
        <translation>Kühlen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>heat</source>
        <translation>Heizen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dehumidify</source>
        <translation>Entfeuchten</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>fan</source>
        <translation>Lüften</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>high</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+1"/>
        <source>close</source>
        <translation>Zu</translation>
    </message>
    <message>
        <location line="-1"/>
        <location line="+2"/>
        <source>open</source>
        <translation>Auf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 buttons</source>
        <translation>2 Tasten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 buttons</source>
        <translation>3 Tasten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>slider</source>
        <translation>Schieberegler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute dimming</source>
        <translation>Absolut dimmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Active dimming</source>
        <translation>Relativ dimmen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>enable</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>order(on/off=1/0)</source>
        <translation>Normal (Ein/Aus=1/0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reverse(on/off=0/1)</source>
        <translation>Umgekehrt (Ein/Aus=0/1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>order(play/stop=1/0)</source>
        <translation>Normal (Wiedergabe/Stopp=1/0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reverse(play/stop=0/1)</source>
        <translation>Umgekehrt (Wiedergabe/Stopp=0/1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+15"/>
        <source>custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>order(next/previous=1/0)</source>
        <translation>Normal (vor/zurück=1/0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reverse(next/previous=0/1)</source>
        <translation>Umgekehrt (vor/zurück=0/1)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>order(up/down=1/0)</source>
        <translation>Normal (lauter/leiser=1/0)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>reverse(up/down=0/1)</source>
        <translation>Umgekehrt (lauter/leiser=0/1)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+31"/>
        <source>Fahrenheit(℉)</source>
        <translation>Fahrenheit(℉)</translation>
    </message>
    <message>
        <location line="-31"/>
        <source>Centigrade(℃)</source>
        <translation>Celsius(℃)</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+29"/>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <location line="-29"/>
        <location line="+29"/>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>KNX bus</source>
        <translation>KNX-Bus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>internal sensor</source>
        <translation>Interner Sensor</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>on/off=1/0</source>
        <translation>Ein/Aus=1/0</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>on/off=0/1</source>
        <translation>Ein/Aus=0/1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fixed value</source>
        <translation>Feste Werte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Custom(value)</source>
        <translation>Benutzerdefiniert (Werte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Custom(range)</source>
        <translation>Benutzerdefiniert (Bereich)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>default(1 byte)</source>
        <translation>Standard (1 Byte)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>custom(1 byte)</source>
        <translation>Benutzerdefiniert (1 Byte)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mode 1</source>
        <translation>Modus 1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>mode 2</source>
        <translation>Modus 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode 3</source>
        <translation>Modus 3</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+19"/>
        <source>Disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <location line="-19"/>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RH</source>
        <translation>rel. Feuchte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>PM2.5</source>
        <translation>PM2,5</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VOC</source>
        <translation>VOC</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>1 Bit</source>
        <translation>1 Bit</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>2 Bit</source>
        <translation>2 Bit</translation>
    </message>
    <message>
        <location line="-2"/>
        <location line="+3"/>
        <source>4 Bit</source>
        <translation>4 Bit</translation>
    </message>
    <message>
        <location line="-3"/>
        <location line="+3"/>
        <source>6 Bit</source>
        <translation>6 Bit</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>1 Byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>2 Byte</source>
        <translation>2 Byte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 Byte(unsigned)</source>
        <translation>1 Byte(vorzeichenlos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Byte(unsigned)</source>
        <translation>2 Byte(vorzeichenlos)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 Byte(0...100%)</source>
        <translation>1 Byte(0...100%)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Byte(signed)</source>
        <translation>2 Byte(vorzeichenbehaftet)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2 Byte(float)</source>
        <translation>2 Byte(Gleitkomma)</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+6"/>
        <source>Cooling</source>
        <translation>Kühlen</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+6"/>
        <source>Heating</source>
        <translation>Heizen</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Cooling and Heating</source>
        <translation>Kühlen und Heizen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Celsius(℃)</source>
        <translation>Celsius(℃)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enable</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indoor</source>
        <translation>Innen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Outdoor</source>
        <translation>Außen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Comfort</source>
        <translation>Komfort</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
</context>
<context>
    <name>PanelParameter</name>
    <message>
        <location filename="../../model/panelparameter.cpp" line="+84"/>
        <source>Cannot open database</source>
        <translation>Datenbank kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to establish a database connection.</source>
        <translation>Es kann keine Verbindung zur Datenbank hergestellt werden.</translation>
    </message>
    <message>
        <location line="+227"/>
        <source> Inch(%1*%2)</source>
        <translation> Zoll(%1*%2)</translation>
    </message>
</context>
<context>
    <name>RecordDefaults</name>
    <message>
        <location filename="../../model/recorddefaults.cpp" line="+59"/>
        <source>Switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Dimming</source>
        <translation>Dimmer</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Active dimming up</source>
        <translation>Aktiv heller dimmen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Active dimming down</source>
        <translation>Aktiv dunkler dimmen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Dimming absolutely</source>
        <translation>Absolut dimmen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Curtain</source>
        <translation>Vorhang</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Open</source>
        <translation>Auf</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close</source>
        <translation>Zu</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>back</source>
        <translation>zurück</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Scene</source>
        <translation>Szene</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Customize</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>HVAC</source>
        <translation>Thermostat</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Aircondiction</source>
        <translation>Klimaanlage</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>background music</source>
        <translation>Hintergrundmusik</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Air meter</source>
        <translation>Luftgütemesser</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Rgb dimming</source>
        <translation>RGB-Dimmer</translation>
    </message>
</context>
<context>
    <name>SendValueRules</name>
    <message>
        <location filename="../../model/sendvaluerules.cpp" line="+40"/>
        <location line="+8"/>
        <location line="+5"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>The send values of the modes must differ from each other.</source>
        <translation>Die Sendewerte der Betriebsarten müssen verschieden sein.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The send values of the fan speeds must differ from each other.</source>
        <translation>Die Sendewerte der Lüfterstufen müssen verschieden sein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The send values of the fan speeds must rise from the first speed to the last.</source>
        <translation>Die Sendewerte der Lüfterstufen müssen von der ersten bis zur letzten Stufe steigen.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Send value error</source>
        <translation>Fehler in den Sendewerten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The send values must differ from each other.</source>
        <translation>Die Sendewerte müssen verschieden sein.</translation>
    </message>
</context>
<context>
    <name>UiPointSetClass</name>
    <message>
        <location filename="../../model/uipointsetclass.cpp" line="+11"/>
        <location line="+17"/>
        <location line="+13"/>
        <source>custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
</context>
<context>
    <name>ValueUnits</name>
    <message>
        <location filename="../../model/valueunits.cpp" line="+15"/>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>*0.01</source>
        <translation>*0,01</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>*0.1°C</source>
        <translation>*0,1 °C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(s)</source>
        <translation>(s)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>(℃)</source>
        <translation>(℃)</translation>
    </message>
</context>
</TS>
