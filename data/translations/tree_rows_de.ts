<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>PropertyDelegate</name>
    <message>
        <source>Function format error</source>
        <translation>Fehler im Funktionscode-Format</translation>
    </message>
    <message>
        <source>Function format must be [00~FF]/[00~FF].</source>
        <translation>Der Funktionscode muss das Format [00~FF]/[00~FF] haben.</translation>
    </message>
    <message>
        <source>Group address can not be set (0/0/0).</source>
        <translation>Die Gruppenadresse darf nicht (0/0/0) sein.</translation>
    </message>
    <message>
        <source>Group address format error</source>
        <translation>Fehler im Gruppenadressformat</translation>
    </message>
    <message>
        <source>Group address format must be [0...15]/[0...7]/[0...255], but not be (0/0/0).</source>
        <translation>Die Gruppenadresse muss das Format [0...15]/[0...7]/[0...255] haben und darf nicht (0/0/0) sein.</translation>
    </message>
    <message>
        <source>Group address format must be [0...255]/[0...255].</source>
        <translation>Die Adresse muss das Format [0...255]/[0...255] haben.</translation>
    </message>
    <message>
        <source>Group address setting error</source>
        <translation>Fehler bei der Gruppenadresse</translation>
    </message>
</context>
<context>
    <name>ViewTree</name>
    <message>
        <source>(℃)</source>
        <translation>(℃)</translation>
    </message>
    <message>
        <source>1 Bit</source>
        <translation>1 Bit</translation>
    </message>
    <message>
        <source>1 Byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <source>1 Byte(0...100%)</source>
        <translation>1 Byte(0...100%)</translation>
    </message>
    <message>
        <source>1 Byte(unsigned)</source>
        <translation>1 Byte(vorzeichenlos)</translation>
    </message>
    <message>
        <source>2 Bit</source>
        <translation>2 Bit</translation>
    </message>
    <message>
        <source>2 Byte</source>
        <translation>2 Byte</translation>
    </message>
    <message>
        <source>2 Byte(float)</source>
        <translation>2 Byte(Gleitkomma)</translation>
    </message>
    <message>
        <source>2 Byte(signed)</source>
        <translation>2 Byte(vorzeichenbehaftet)</translation>
    </message>
    <message>
        <source>2 Byte(unsigned)</source>
        <translation>2 Byte(vorzeichenlos)</translation>
    </message>
    <message>
        <source>2 buttons</source>
        <translation>2 Tasten</translation>
    </message>
    <message>
        <source>3 buttons</source>
        <translation>3 Tasten</translation>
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
        <source>AQI group addr.</source>
        <translation>AQI-Gruppenadr.</translation>
    </message>
    <message>
        <source>Addr.</source>
        <translation>Adr.</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Auto switching</source>
        <translation>Automatisch wechseln</translation>
    </message>
    <message>
        <source>B feedback group addr.</source>
        <translation>B-Rückmeldeadr.</translation>
    </message>
    <message>
        <source>B group addr.</source>
        <translation>B-Gruppenadr.</translation>
    </message>
    <message>
        <source>Celsius(℃)</source>
        <translation>Celsius(℃)</translation>
    </message>
    <message>
        <source>Centigrade(℃)</source>
        <translation>Celsius(℃)</translation>
    </message>
    <message>
        <source>Comfort</source>
        <translation>Komfort</translation>
    </message>
    <message>
        <source>Control system</source>
        <translation>Regelsystem</translation>
    </message>
    <message>
        <source>Cooling</source>
        <translation>Kühlen</translation>
    </message>
    <message>
        <source>Cooling and Heating</source>
        <translation>Kühlen und Heizen</translation>
    </message>
    <message>
        <source>Cooling comfort</source>
        <translation>Kühlen Komfort</translation>
    </message>
    <message>
        <source>Cooling comfort setpoint(status)</source>
        <translation>Sollwert Kühlen Komfort (Status)</translation>
    </message>
    <message>
        <source>Cooling continuous</source>
        <translation>Kühlen stetig</translation>
    </message>
    <message>
        <source>Cooling night</source>
        <translation>Kühlen Nacht</translation>
    </message>
    <message>
        <source>Cooling night setpoint(status)</source>
        <translation>Sollwert Kühlen Nacht (Status)</translation>
    </message>
    <message>
        <source>Cooling protection</source>
        <translation>Kühlen Schutz</translation>
    </message>
    <message>
        <source>Cooling protection setpoint(status)</source>
        <translation>Sollwert Kühlen Schutz (Status)</translation>
    </message>
    <message>
        <source>Cooling pwm</source>
        <translation>Kühlen PWM</translation>
    </message>
    <message>
        <source>Cooling setpoint(setting)</source>
        <translation>Sollwert Kühlen (Einstellung)</translation>
    </message>
    <message>
        <source>Cooling standby</source>
        <translation>Kühlen Standby</translation>
    </message>
    <message>
        <source>Cooling standby setpoint(status)</source>
        <translation>Sollwert Kühlen Standby (Status)</translation>
    </message>
    <message>
        <source>Cooling/Heating state</source>
        <translation>Zustand Kühlen/Heizen</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>Custom(range)</source>
        <translation>Benutzerdefiniert (Bereich)</translation>
    </message>
    <message>
        <source>Custom(value)</source>
        <translation>Benutzerdefiniert (Wert)</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Dimming absolutely</source>
        <translation>Absolut dimmen</translation>
    </message>
    <message>
        <source>Dimming actively</source>
        <translation>Relativ dimmen</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktiviert</translation>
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
        <source>Fahrenheit(℉)</source>
        <translation>Fahrenheit(℉)</translation>
    </message>
    <message>
        <source>Fan mode auto</source>
        <translation>Lüftermodus automatisch</translation>
    </message>
    <message>
        <source>Fan mode manual</source>
        <translation>Lüftermodus manuell</translation>
    </message>
    <message>
        <source>Fan speed</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <source>Fanspeed</source>
        <translation>Lüfterstufe</translation>
    </message>
    <message>
        <source>Fanspeed setting</source>
        <translation>Lüfterstufen-Einstellung</translation>
    </message>
    <message>
        <source>Fixed value</source>
        <translation>Festwert</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>G feedback group addr.</source>
        <translation>G-Rückmeldeadr.</translation>
    </message>
    <message>
        <source>G group addr.</source>
        <translation>G-Gruppenadr.</translation>
    </message>
    <message>
        <source>Heating</source>
        <translation>Heizen</translation>
    </message>
    <message>
        <source>Heating comfort</source>
        <translation>Heizen Komfort</translation>
    </message>
    <message>
        <source>Heating comfort setpoint(status)</source>
        <translation>Sollwert Heizen Komfort (Status)</translation>
    </message>
    <message>
        <source>Heating continuous</source>
        <translation>Heizen stetig</translation>
    </message>
    <message>
        <source>Heating night</source>
        <translation>Heizen Nacht</translation>
    </message>
    <message>
        <source>Heating night setpoint(status)</source>
        <translation>Sollwert Heizen Nacht (Status)</translation>
    </message>
    <message>
        <source>Heating protection</source>
        <translation>Heizen Schutz</translation>
    </message>
    <message>
        <source>Heating protection setpoint(status)</source>
        <translation>Sollwert Heizen Schutz (Status)</translation>
    </message>
    <message>
        <source>Heating pwm</source>
        <translation>Heizen PWM</translation>
    </message>
    <message>
        <source>Heating setpoint(setting)</source>
        <translation>Sollwert Heizen (Einstellung)</translation>
    </message>
    <message>
        <source>Heating standby</source>
        <translation>Heizen Standby</translation>
    </message>
    <message>
        <source>Heating standby setpoint(status)</source>
        <translation>Sollwert Heizen Standby (Status)</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Humidity</source>
        <translation>Feuchte</translation>
    </message>
    <message>
        <source>Indoor</source>
        <translation>Innen</translation>
    </message>
    <message>
        <source>Indoor temperature</source>
        <translation>Innentemperatur</translation>
    </message>
    <message>
        <source>Initial</source>
        <translation>Anfangszustand</translation>
    </message>
    <message>
        <source>Interval time</source>
        <translation>Intervallzeit</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Mode %1 setting</source>
        <translation>Modus %1 Einstellung</translation>
    </message>
    <message>
        <source>Mode setting</source>
        <translation>Modus-Einstellung</translation>
    </message>
    <message>
        <source>Mode state</source>
        <translation>Moduszustand</translation>
    </message>
    <message>
        <source>Night</source>
        <translation>Nacht</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Object button setting</source>
        <translation>Tastenobjekte</translation>
    </message>
    <message>
        <source>Object pi control</source>
        <translation>PI-Regelobjekte</translation>
    </message>
    <message>
        <source>Object sensor</source>
        <translation>Sensorobjekte</translation>
    </message>
    <message>
        <source>Object temperature setting</source>
        <translation>Temperaturobjekte</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Outdoor temperature</source>
        <translation>Außentemperatur</translation>
    </message>
    <message>
        <source>PM2.5</source>
        <translation>PM2.5</translation>
    </message>
    <message>
        <source>Page Number</source>
        <translation>Seitenzahl</translation>
    </message>
    <message>
        <source>Power setting</source>
        <translation>Ein/Aus-Einstellung</translation>
    </message>
    <message>
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message>
        <source>R feedback group addr.</source>
        <translation>R-Rückmeldeadr.</translation>
    </message>
    <message>
        <source>R group addr.</source>
        <translation>R-Gruppenadr.</translation>
    </message>
    <message>
        <source>RH</source>
        <translation>rF</translation>
    </message>
    <message>
        <source>SD card</source>
        <translation>SD-Karte</translation>
    </message>
    <message>
        <source>Sahre pwm</source>
        <translation>Gemeinsam PWM</translation>
    </message>
    <message>
        <source>Setpoint temperature</source>
        <translation>Solltemperatur</translation>
    </message>
    <message>
        <source>Setpoint(setting)</source>
        <translation>Sollwert (Einstellung)</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Share continuous</source>
        <translation>Gemeinsam stetig</translation>
    </message>
    <message>
        <source>Share object</source>
        <translation>Gemeinsame Objekte</translation>
    </message>
    <message>
        <source>Share object setting</source>
        <translation>Gemeinsame Objekte</translation>
    </message>
    <message>
        <source>Standby</source>
        <translation>Standby</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System type</source>
        <translation>Systemart</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>Temperature setting</source>
        <translation>Temperatur-Einstellung</translation>
    </message>
    <message>
        <source>Type to show</source>
        <translation>Angezeigter Wert</translation>
    </message>
    <message>
        <source>U disk</source>
        <translation>USB-Stick</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>VOC</source>
        <translation>VOC</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>W feedback group addr.</source>
        <translation>W-Rückmeldeadr.</translation>
    </message>
    <message>
        <source>W group addr.</source>
        <translation>W-Gruppenadr.</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>addr setting</source>
        <translation>Adresseinstellung</translation>
    </message>
    <message>
        <source>addr.</source>
        <translation>Adr.</translation>
    </message>
    <message>
        <source>all repeate</source>
        <translation>Alle wiederholen</translation>
    </message>
    <message>
        <source>audio source</source>
        <translation>Audioquelle</translation>
    </message>
    <message>
        <source>audio source addr</source>
        <translation>Audioquellen-Adr.</translation>
    </message>
    <message>
        <source>auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>auto switching:</source>
        <translation>Automatisch wechseln:</translation>
    </message>
    <message>
        <source>button type</source>
        <translation>Tastenart</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Zu</translation>
    </message>
    <message>
        <source>cool</source>
        <translation>Kühlen</translation>
    </message>
    <message>
        <source>coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>correction:</source>
        <translation>Korrektur:</translation>
    </message>
    <message>
        <source>curtain status</source>
        <translation>Vorhangstatus</translation>
    </message>
    <message>
        <source>custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>custom(1 byte)</source>
        <translation>Benutzerdefiniert (1 Byte)</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>default(1 byte)</source>
        <translation>Standard (1 Byte)</translation>
    </message>
    <message>
        <source>dehumidity</source>
        <translation>Entfeuchten</translation>
    </message>
    <message>
        <source>dimming addr.</source>
        <translation>Dimmadr.</translation>
    </message>
    <message>
        <source>dimming length</source>
        <translation>Dimmlänge</translation>
    </message>
    <message>
        <source>disable</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>enable</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>fan</source>
        <translation>Lüften</translation>
    </message>
    <message>
        <source>fanspeed 1 feedback value:</source>
        <translation>Lüfterstufe 1 Rückmeldewert:</translation>
    </message>
    <message>
        <source>fanspeed 1 value:</source>
        <translation>Lüfterstufe 1 Wert:</translation>
    </message>
    <message>
        <source>fanspeed 2 feedback value:</source>
        <translation>Lüfterstufe 2 Rückmeldewert:</translation>
    </message>
    <message>
        <source>fanspeed 2 value:</source>
        <translation>Lüfterstufe 2 Wert:</translation>
    </message>
    <message>
        <source>fanspeed 3 feedback value:</source>
        <translation>Lüfterstufe 3 Rückmeldewert:</translation>
    </message>
    <message>
        <source>fanspeed 3 value:</source>
        <translation>Lüfterstufe 3 Wert:</translation>
    </message>
    <message>
        <source>fanspeed 4 feedback value:</source>
        <translation>Lüfterstufe 4 Rückmeldewert:</translation>
    </message>
    <message>
        <source>fanspeed 4 value:</source>
        <translation>Lüfterstufe 4 Wert:</translation>
    </message>
    <message>
        <source>feedback group addr.</source>
        <translation>Rückmelde-Gruppenadr.</translation>
    </message>
    <message>
        <source>feedback group addr:</source>
        <translation>Rückmelde-Gruppenadr.:</translation>
    </message>
    <message>
        <source>feedback length:</source>
        <translation>Rückmeldelänge:</translation>
    </message>
    <message>
        <source>feedback status group addr.</source>
        <translation>Rückmelde-Statusadr.</translation>
    </message>
    <message>
        <source>feedback value:</source>
        <translation>Rückmeldewert:</translation>
    </message>
    <message>
        <source>function</source>
        <translation>Funktion</translation>
    </message>
    <message>
        <source>function %1</source>
        <translation>Funktion %1</translation>
    </message>
    <message>
        <source>group addr.</source>
        <translation>Gruppenadr.</translation>
    </message>
    <message>
        <source>group addr. %1</source>
        <translation>Gruppenadr. %1</translation>
    </message>
    <message>
        <source>group address</source>
        <translation>Gruppenadresse</translation>
    </message>
    <message>
        <source>heat</source>
        <translation>Heizen</translation>
    </message>
    <message>
        <source>high</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>indoor-temperature group addr.</source>
        <translation>Innentemperatur-Gruppenadr.</translation>
    </message>
    <message>
        <source>internal sensor</source>
        <translation>Interner Sensor</translation>
    </message>
    <message>
        <source>interval time(*0.1s)</source>
        <translation>Intervallzeit (*0,1 s)</translation>
    </message>
    <message>
        <source>interval time:</source>
        <translation>Intervallzeit:</translation>
    </message>
    <message>
        <source>knx bus</source>
        <translation>KNX-Bus</translation>
    </message>
    <message>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>length %1</source>
        <translation>Länge %1</translation>
    </message>
    <message>
        <source>length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source>long press function</source>
        <translation>Langer Tastendruck</translation>
    </message>
    <message>
        <source>low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>mode %1</source>
        <translation>Modus %1</translation>
    </message>
    <message>
        <source>mode 1</source>
        <translation>Modus 1</translation>
    </message>
    <message>
        <source>mode 1 feedback value:</source>
        <translation>Modus 1 Rückmeldewert:</translation>
    </message>
    <message>
        <source>mode 1 value:</source>
        <translation>Modus 1 Wert:</translation>
    </message>
    <message>
        <source>mode 2</source>
        <translation>Modus 2</translation>
    </message>
    <message>
        <source>mode 2 feedback value:</source>
        <translation>Modus 2 Rückmeldewert:</translation>
    </message>
    <message>
        <source>mode 2 value:</source>
        <translation>Modus 2 Wert:</translation>
    </message>
    <message>
        <source>mode 3</source>
        <translation>Modus 3</translation>
    </message>
    <message>
        <source>mode 3 feedback value:</source>
        <translation>Modus 3 Rückmeldewert:</translation>
    </message>
    <message>
        <source>mode 3 value:</source>
        <translation>Modus 3 Wert:</translation>
    </message>
    <message>
        <source>mode 4 feedback value:</source>
        <translation>Modus 4 Rückmeldewert:</translation>
    </message>
    <message>
        <source>mode 4 value:</source>
        <translation>Modus 4 Wert:</translation>
    </message>
    <message>
        <source>mode addr</source>
        <translation>Modus-Adr.</translation>
    </message>
    <message>
        <source>mode setting</source>
        <translation>Modus-Einstellung</translation>
    </message>
    <message>
        <source>mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>music changed addr</source>
        <translation>Titelwechsel-Adr.</translation>
    </message>
    <message>
        <source>music-source setting</source>
        <translation>Audioquellen-Einstellung</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>number of telegram</source>
        <translation>Anzahl der Telegramme</translation>
    </message>
    <message>
        <source>on/off=0/1</source>
        <translation>Ein/Aus=0/1</translation>
    </message>
    <message>
        <source>on/off=1/0</source>
        <translation>Ein/Aus=1/0</translation>
    </message>
    <message>
        <source>open</source>
        <translation>Auf</translation>
    </message>
    <message>
        <source>order cycle</source>
        <translation>Der Reihe nach</translation>
    </message>
    <message>
        <source>order(next/pre=1/0)</source>
        <translation>Normal (nächster/vorheriger=1/0)</translation>
    </message>
    <message>
        <source>order(on/off=1/0)</source>
        <translation>Normal (ein/aus=1/0)</translation>
    </message>
    <message>
        <source>order(play/stop=1/0)</source>
        <translation>Normal (Wiedergabe/Stopp=1/0)</translation>
    </message>
    <message>
        <source>order(turn up/off=1/0)</source>
        <translation>Normal (lauter/leiser=1/0)</translation>
    </message>
    <message>
        <source>page %1 setting</source>
        <translation>Seite %1 Einstellung</translation>
    </message>
    <message>
        <source>parameter setting</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>play addr</source>
        <translation>Wiedergabe-Adr.</translation>
    </message>
    <message>
        <source>play status</source>
        <translation>Wiedergabestatus</translation>
    </message>
    <message>
        <source>play-stop setting</source>
        <translation>Wiedergabe/Stopp-Einstellung</translation>
    </message>
    <message>
        <source>power setting</source>
        <translation>Ein/Aus-Einstellung</translation>
    </message>
    <message>
        <source>pre-next music setting</source>
        <translation>Titel vor/zurück-Einstellung</translation>
    </message>
    <message>
        <source>priority</source>
        <translation>Priorität</translation>
    </message>
    <message>
        <source>random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>reverse(next/pre=0/1)</source>
        <translation>Umgekehrt (nächster/vorheriger=0/1)</translation>
    </message>
    <message>
        <source>reverse(on/off=0/1)</source>
        <translation>Umgekehrt (ein/aus=0/1)</translation>
    </message>
    <message>
        <source>reverse(play/stop=0/1)</source>
        <translation>Umgekehrt (Wiedergabe/Stopp=0/1)</translation>
    </message>
    <message>
        <source>reverse(turn up/off=0/1)</source>
        <translation>Umgekehrt (lauter/leiser=0/1)</translation>
    </message>
    <message>
        <source>save scene</source>
        <translation>Szene speichern</translation>
    </message>
    <message>
        <source>send value setting:</source>
        <translation>Sendewerte:</translation>
    </message>
    <message>
        <source>setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>setting  addr.</source>
        <translation>Einstellungs-  Adr.</translation>
    </message>
    <message>
        <source>setting group addr.</source>
        <translation>Einstellungs-Gruppenadr.</translation>
    </message>
    <message>
        <source>single cycle</source>
        <translation>Einzeltitel wiederholen</translation>
    </message>
    <message>
        <source>slider</source>
        <translation>Schieberegler</translation>
    </message>
    <message>
        <source>speed addr</source>
        <translation>Lüfterstufen-Adr.</translation>
    </message>
    <message>
        <source>start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>status  addr.</source>
        <translation>Status-  Adr.</translation>
    </message>
    <message>
        <source>status addr</source>
        <translation>Status-Adr.</translation>
    </message>
    <message>
        <source>status addr.</source>
        <translation>Statusadr.</translation>
    </message>
    <message>
        <source>status length</source>
        <translation>Statuslänge</translation>
    </message>
    <message>
        <source>status setting group addr.</source>
        <translation>Status-Einstellungsadr.</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>stop(adjust) addr.</source>
        <translation>Stopp (Lamellen)-Adr.</translation>
    </message>
    <message>
        <source>switch addr.</source>
        <translation>Schaltadr.</translation>
    </message>
    <message>
        <source>switch length</source>
        <translation>Schaltlänge</translation>
    </message>
    <message>
        <source>swtich addr.</source>
        <translation>Schaltadr.</translation>
    </message>
    <message>
        <source>telegram %1</source>
        <translation>Telegramm %1</translation>
    </message>
    <message>
        <source>telegram setting</source>
        <translation>Telegramme</translation>
    </message>
    <message>
        <source>temperature addr</source>
        <translation>Temperatur-Adr.</translation>
    </message>
    <message>
        <source>temperature value getting:</source>
        <translation>Temperaturquelle:</translation>
    </message>
    <message>
        <source>travel addr.</source>
        <translation>Fahradr.</translation>
    </message>
    <message>
        <source>unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>Wert %1</translation>
    </message>
    <message>
        <source>value:</source>
        <translation>Wert:</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>volume addr</source>
        <translation>Lautstärke-Adr.</translation>
    </message>
    <message>
        <source>volumn setting</source>
        <translation>Lautstärke-Einstellung</translation>
    </message>
    <message>
        <source>x</source>
        <translation>x</translation>
    </message>
    <message>
        <source>y</source>
        <translation>y</translation>
    </message>
</context>
</TS>
