<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ControlTree</name>
    <message>
        <location filename="../../tree/controltree.cpp" line="+67"/>
        <source>%1 function</source>
        <translation>Funktion: %1</translation>
    </message>
</context>
<context>
    <name>PropertyDelegate</name>
    <message>
        <location filename="../../tree/propertydelegate.cpp" line="+272"/>
        <source>To go on, put the value right, or press Escape in the row to give up the typed value.</source>
        <translation>Um fortzufahren, berichtigen Sie den Wert oder drücken Sie in der Zeile die Esc-Taste, um den eingegebenen Wert zu verwerfen.</translation>
    </message>
</context>
<context>
    <name>ViewTree</name>
    <message>
        <location filename="../../tree/viewtree.cpp" line="+36"/>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <location filename="../../tree/viewtreerows.cpp" line="+283"/>
        <source>Cooling</source>
        <translation>Kühlen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating</source>
        <translation>Heizen</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Comfort</source>
        <translation>Komfort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <location filename="../../tree/viewtree.cpp" line="+81"/>
        <source>properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../tree/viewtreerows.cpp" line="-160"/>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+117"/>
        <location line="+765"/>
        <location line="+7"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="-771"/>
        <location line="+773"/>
        <source>coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <location line="-772"/>
        <location line="+773"/>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <location line="-772"/>
        <location line="+773"/>
        <source>y</source>
        <translation>y</translation>
    </message>
    <message>
        <location line="-435"/>
        <source>The length &quot;%1&quot; cannot carry this value. %2</source>
        <extracomment>%2 is the range the length carries: &quot;Enter a whole number from 0 to 1.&quot;</extracomment>
        <translation>Die Länge „%1“ kann diesen Wert nicht aufnehmen. %2</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>%1 &quot;%2&quot;</source>
        <comment>A control in a message: its kind and its caption</comment>
        <translation>%1 „%2“</translation>
    </message>
    <message>
        <location filename="../../tree/viewtreerows.cpp" line="-112"/>
        <location line="+27"/>
        <location line="+32"/>
        <location line="+46"/>
        <location line="+22"/>
        <location line="+428"/>
        <location line="+32"/>
        <source>telegram setting</source>
        <translation>Telegramme</translation>
    </message>
    <message>
        <location line="-582"/>
        <location line="+69"/>
        <location line="+35"/>
        <location line="+456"/>
        <location line="+10"/>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location line="-568"/>
        <location line="+25"/>
        <location line="+43"/>
        <location line="+35"/>
        <location line="+21"/>
        <source>priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <location line="-122"/>
        <location line="+28"/>
        <location line="+564"/>
        <source>status addr.</source>
        <translation>Statusadr.</translation>
    </message>
    <message>
        <location line="-588"/>
        <location line="+32"/>
        <location line="+46"/>
        <location line="+25"/>
        <location line="+39"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location line="-141"/>
        <location line="+162"/>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="-161"/>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+25"/>
        <source>switch addr.</source>
        <translation>Schaltadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>switch length</source>
        <translation>Schaltlänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dimming addr.</source>
        <translation>Dimmadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>dimming length</source>
        <translation>Dimmlänge</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>status length</source>
        <translation>Statuslänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>interval time(*0.1s)</source>
        <translation>Intervallzeit (*0,1 s)</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>travel addr.</source>
        <translation>Fahradr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>stop(adjust) addr.</source>
        <translation>Stopp (Lamellen)-Adr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>long press function</source>
        <translation>Langer Tastendruck</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>button type</source>
        <translation>Tastenart</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>travel set addr.</source>
        <translation>Fahrsollwert-Adr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>travel status addr.</source>
        <translation>Fahrstatus-Adr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>angle set addr.</source>
        <translation>Lamellenwinkel-Adr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>angle status addr.</source>
        <translation>Lamellenwinkelstatus-Adr.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>curtain status</source>
        <translation>Vorhangstatus</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>group address</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>save scene</source>
        <translation>Szene speichern</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>parameter setting</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>telegram %1</source>
        <translation>Telegramm %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>value %1</source>
        <translation>Wert %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>group addr. %1</source>
        <translation>Gruppenadr. %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>length %1</source>
        <translation>Länge %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Addr.</source>
        <translation>Adr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+83"/>
        <location line="+2"/>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Control system</source>
        <translation>Regelsystem</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Share object setting</source>
        <translation>Gemeinsame Objekte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial</source>
        <translation>Anfangszustand</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object sensor</source>
        <translation>Sensorobjekte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setpoint temperature</source>
        <translation>Solltemperatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object button setting</source>
        <translation>Tastenobjekte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Object temperature setting</source>
        <translation>Temperaturobjekte</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Humidity</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Indoor temperature</source>
        <translation>Innentemperatur</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Outdoor temperature</source>
        <translation>Außentemperatur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>System type</source>
        <translation>Systemart</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Share object</source>
        <translation>Gemeinsame Objekte</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auto switching</source>
        <translation>Automatisch wechseln</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Interval time</source>
        <translation>Intervallzeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Type to show</source>
        <translation>Angezeigter Wert</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling/Heating state</source>
        <translation>Zustand Kühlen/Heizen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mode state</source>
        <translation>Moduszustand</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cooling comfort</source>
        <translation>Kühlen Komfort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling standby</source>
        <translation>Kühlen Standby</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling night</source>
        <translation>Kühlen Nacht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling protection</source>
        <translation>Kühlen Schutz</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating comfort</source>
        <translation>Heizen Komfort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating standby</source>
        <translation>Heizen Standby</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating night</source>
        <translation>Heizen Nacht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating protection</source>
        <translation>Heizen Schutz</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Fan mode auto</source>
        <translation>Lüftermodus automatisch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan mode manual</source>
        <translation>Lüftermodus manuell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan speed off</source>
        <translation>Lüfterstufe Aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan speed 1</source>
        <translation>Lüfterstufe 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan speed 2</source>
        <translation>Lüfterstufe 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fan speed 3</source>
        <translation>Lüfterstufe 3</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cooling setpoint(setting)</source>
        <translation>Sollwert Kühlen (Einstellung)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating setpoint(setting)</source>
        <translation>Sollwert Heizen (Einstellung)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Setpoint(setting)</source>
        <translation>Sollwert (Einstellung)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling comfort setpoint(status)</source>
        <translation>Sollwert Kühlen Komfort (Status)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling standby setpoint(status)</source>
        <translation>Sollwert Kühlen Standby (Status)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling night setpoint(status)</source>
        <translation>Sollwert Kühlen Nacht (Status)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cooling protection setpoint(status)</source>
        <translation>Sollwert Kühlen Schutz (Status)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating comfort setpoint(status)</source>
        <translation>Sollwert Heizen Komfort (Status)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating standby setpoint(status)</source>
        <translation>Sollwert Heizen Standby (Status)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating night setpoint(status)</source>
        <translation>Sollwert Heizen Nacht (Status)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Heating protection setpoint(status)</source>
        <translation>Sollwert Heizen Schutz (Status)</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cooling continuous</source>
        <translation>Kühlen stetig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heating continuous</source>
        <translation>Heizen stetig</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>PI control enable</source>
        <translation>PI-Regelung freigeben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PI control disable</source>
        <translation>PI-Regelung sperren</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Temperature setting</source>
        <translation>Temperatur-Einstellung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power setting</source>
        <translation>Ein/Aus-Einstellung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Mode setting</source>
        <translation>Modus-Einstellung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>auto switching:</source>
        <translation>Automatisch wechseln:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>interval time:</source>
        <translation>Intervallzeit:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>correction:</source>
        <translation>Korrektur:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode %1</source>
        <translation>Modus %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+5"/>
        <location line="+18"/>
        <location line="+21"/>
        <source>setting group addr.</source>
        <translation>Einstellungs-Gruppenadr.</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>indoor-temperature group addr.</source>
        <translation>Innentemperatur-Gruppenadr.</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+16"/>
        <location line="+16"/>
        <location line="+87"/>
        <source>send value setting:</source>
        <translation>Sendewerte:</translation>
    </message>
    <message>
        <location line="-117"/>
        <location line="+61"/>
        <source>feedback group addr.</source>
        <translation>Rückmelde-Gruppenadr.</translation>
    </message>
    <message>
        <location line="-39"/>
        <location line="+21"/>
        <source>feedback group addr:</source>
        <translation>Rückmelde-Gruppenadr.:</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>mode 1 value:</source>
        <translation>Modus 1 Wert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode 2 value:</source>
        <translation>Modus 2 Wert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode 3 value:</source>
        <translation>Modus 3 Wert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode 4 value:</source>
        <translation>Modus 4 Wert:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mode 1 feedback value:</source>
        <translation>Modus 1 Rückmeldewert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode 2 feedback value:</source>
        <translation>Modus 2 Rückmeldewert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode 3 feedback value:</source>
        <translation>Modus 3 Rückmeldewert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>mode 4 feedback value:</source>
        <translation>Modus 4 Rückmeldewert:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Mode %1 setting</source>
        <translation>Modus %1 Einstellung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>feedback value:</source>
        <translation>Rückmeldewert:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>group addr.</source>
        <translation>Gruppenadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>feedback length:</source>
        <translation>Rückmeldelänge:</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+57"/>
        <source>setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <location line="-56"/>
        <location line="+57"/>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="-259"/>
        <location line="+203"/>
        <source>Fan speed</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <location line="-346"/>
        <source>number of telegrams</source>
        <translation>Anzahl der Telegramme</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Object PI control</source>
        <translation>PI-Regelobjekte</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Cooling PWM</source>
        <translation>Kühlen PWM</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Heating PWM</source>
        <translation>Heizen PWM</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shared continuous</source>
        <translation>Gemeinsam stetig</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shared PWM</source>
        <translation>Gemeinsam PWM</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>Fan speed setting</source>
        <translation>Lüfterstufen-Einstellung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>temperature source:</source>
        <translation>Temperaturquelle:</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>fan speed 1 value:</source>
        <translation>Lüfterstufe 1 Wert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fan speed 2 value:</source>
        <translation>Lüfterstufe 2 Wert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fan speed 3 value:</source>
        <translation>Lüfterstufe 3 Wert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fan speed 4 value:</source>
        <translation>Lüfterstufe 4 Wert:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fan speed 1 feedback value:</source>
        <translation>Lüfterstufe 1 Rückmeldewert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fan speed 2 feedback value:</source>
        <translation>Lüfterstufe 2 Rückmeldewert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fan speed 3 feedback value:</source>
        <translation>Lüfterstufe 3 Rückmeldewert:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>fan speed 4 feedback value:</source>
        <translation>Lüfterstufe 4 Rückmeldewert:</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+56"/>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <location line="-54"/>
        <location line="+60"/>
        <source>addr setting</source>
        <translation>Adresseinstellung</translation>
    </message>
    <message>
        <location line="-59"/>
        <location line="+60"/>
        <source>mode addr</source>
        <translation>Modus-Adr.</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>speed addr</source>
        <translation>Lüfterstufen-Adr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+59"/>
        <source>status addr</source>
        <translation>Status-Adr.</translation>
    </message>
    <message>
        <location line="-58"/>
        <source>temperature addr</source>
        <translation>Temperatur-Adr.</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>power setting</source>
        <translation>Ein/Aus-Einstellung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>play-stop setting</source>
        <translation>Wiedergabe/Stopp-Einstellung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>mode setting</source>
        <translation>Modus-Einstellung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>music-source setting</source>
        <translation>Audioquellen-Einstellung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>previous/next track setting</source>
        <translation>Titel vor/zurück-Einstellung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>volume setting</source>
        <translation>Lautstärke-Einstellung</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>setting addr.</source>
        <translation>Stell-Adr.</translation>
    </message>
    <message>
        <location line="-74"/>
        <source>status setting group addr.</source>
        <translation>Status-Einstellungsadr.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>feedback status group addr.</source>
        <translation>Rückmelde-Statusadr.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>play status</source>
        <translation>Wiedergabestatus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>audio source</source>
        <translation>Audioquelle</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>volume addr</source>
        <translation>Lautstärke-Adr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>play addr</source>
        <translation>Wiedergabe-Adr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>audio source addr</source>
        <translation>Audioquellen-Adr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>music changed addr</source>
        <translation>Titelwechsel-Adr.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Page Number</source>
        <translation>Seitenzahl</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>page %1 setting</source>
        <translation>Seite %1 Einstellung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>AQI group addr.</source>
        <translation>AQI-Gruppenadr.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>function %1</source>
        <translation>Funktion %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>addr.</source>
        <translation>Adr.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>R group addr.</source>
        <translation>R-Gruppenadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G group addr.</source>
        <translation>G-Gruppenadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B group addr.</source>
        <translation>B-Gruppenadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>R feedback group addr.</source>
        <translation>R-Rückmeldeadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>G feedback group addr.</source>
        <translation>G-Rückmeldeadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>B feedback group addr.</source>
        <translation>B-Rückmeldeadr.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>W group addr.</source>
        <translation>W-Gruppenadr.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>W feedback group addr.</source>
        <translation>W-Rückmeldeadr.</translation>
    </message>
</context>
</TS>
