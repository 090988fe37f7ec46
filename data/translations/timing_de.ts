<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MyItem</name>
    <message>
        <location filename="../../timing/myitem.cpp" line="+70"/>
        <source>split time</source>
        <translation>Zeit teilen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>combine with left</source>
        <translation>Mit links zusammenführen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>combine with right</source>
        <translation>Mit rechts zusammenführen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cannot split</source>
        <translation>Teilen nicht möglich</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A scene period cannot be shorter than 1 minute.</source>
        <translation>Ein Szenenzeitraum muss mindestens 1 Minute dauern.</translation>
    </message>
</context>
<context>
    <name>OneKeyTableWidget</name>
    <message>
        <location filename="../../timing/onekeytablewidget.cpp" line="+25"/>
        <source>start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>end time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scene number</source>
        <translation>Szenennummer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scene name</source>
        <translation>Szenenname</translation>
    </message>
</context>
<context>
    <name>OneKeyWidget</name>
    <message>
        <location filename="../../timing/onekeywidget.cpp" line="+16"/>
        <source>Time diagram</source>
        <translation>Zeitdiagramm</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time table</source>
        <translation>Zeittabelle</translation>
    </message>
</context>
<context>
    <name>OnekeyButtonWidget</name>
    <message>
        <location filename="../../timing/onekeybuttonwidget.cpp" line="+84"/>
        <source>Drop-down page setting</source>
        <translation>Einstellungen der Ausklappseite</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>intelligent scene</source>
        <translation>Intelligente Szene</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>customize scene</source>
        <translation>Benutzerdefinierte Szene</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>other parameter setting</source>
        <translation>Weitere Einstellungen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>layout:</source>
        <translation>Layout:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Auxiliary-Line option:</source>
        <translation>Hilfslinien-Option:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>data length</source>
        <translation>Datenlänge</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>group address</source>
        <translation>Gruppenadresse</translation>
    </message>
</context>
<context>
    <name>OnekeyItem</name>
    <message>
        <location filename="../../timing/onekeyitem.cpp" line="+63"/>
        <source>intelligent scene</source>
        <translation>Intelligente Szene</translation>
    </message>
</context>
<context>
    <name>OnekeyScene</name>
    <message>
        <location filename="../../timing/onekeyscene.cpp" line="+114"/>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Add scene</source>
        <translation>Szene hinzufügen</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>The drop-down page already holds %n scenes, as many as it can hold.
Delete a scene on it before you add another.</source>
        <translation>
            <numerusform>Die Ausklappseite enthält bereits %n Szene, so viele, wie sie aufnehmen kann.
Löschen Sie dort eine Szene, bevor Sie eine weitere hinzufügen.</numerusform>
            <numerusform>Die Ausklappseite enthält bereits %n Szenen, so viele, wie sie aufnehmen kann.
Löschen Sie dort eine Szene, bevor Sie eine weitere hinzufügen.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+49"/>
        <source>custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+113"/>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Could not change layout!</source>
        <translation>Das Layout kann nicht geändert werden!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../timing/settimedialog.cpp" line="+66"/>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>2</source>
        <translation>2</translation>
    </message>
</context>
<context>
    <name>SetTimeDialog</name>
    <message>
        <location line="-26"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Split time</source>
        <translation>Zeit teilen</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>start time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>end time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scene number</source>
        <translation>Szenennummer</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>scene name</source>
        <translation>Szenenname</translation>
    </message>
</context>
<context>
    <name>TimeField</name>
    <message>
        <location filename="../../timing/timefield.cpp" line="+113"/>
        <source>Enter a time from %1 to %2 as hours and minutes (hh:mm).</source>
        <translation>Geben Sie eine Uhrzeit von %1 bis %2 in Stunden und Minuten ein (hh:mm).</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Time not accepted</source>
        <translation>Uhrzeit nicht angenommen</translation>
    </message>
</context>
<context>
    <name>TimeSwitchWidget</name>
    <message>
        <location filename="../../timing/forms/timeswitchwidget.ui" line="+14"/>
        <location filename="../../timing/timeswitchwidget.cpp" line="+189"/>
        <location line="+87"/>
        <location line="+29"/>
        <location line="+125"/>
        <source>Time switch</source>
        <translation>Zeitschaltuhr</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Mode select</source>
        <translation>Modus</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Week mode</source>
        <translation>Wochenmodus</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Day mode</source>
        <translation>Tagesmodus</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>SUN</source>
        <translation>So</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>MON</source>
        <translation>Mo</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>TUE</source>
        <translation>Di</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>WED</source>
        <translation>Mi</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>THU</source>
        <translation>Do</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>FRI</source>
        <translation>Fr</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>SAT</source>
        <translation>Sa</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>telegram preview</source>
        <translation>Telegrammvorschau</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>update</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Telegram</source>
        <translation>Telegramm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>alter</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../timing/timeswitchwidget.cpp" line="-261"/>
        <source>The time of the day plan is not kept in week mode.</source>
        <translation>Die Schaltzeit des Tagesplans wird im Wochenmodus nicht behalten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The %1 times of the day plan are not kept in week mode.</source>
        <translation>Die %1 Schaltzeiten des Tagesplans werden im Wochenmodus nicht behalten.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The time of the week plan is not kept in day mode.</source>
        <translation>Die Schaltzeit des Wochenplans wird im Tagesmodus nicht behalten.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The %1 times of the week plan are not kept in day mode.</source>
        <translation>Die %1 Schaltzeiten des Wochenplans werden im Tagesmodus nicht behalten.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Go on?</source>
        <translation>Fortfahren?</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>%1 is in the list already; choose another time to add.</source>
        <translation>%1 steht schon in der Liste; wählen Sie eine andere Zeit zum Hinzufügen.</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>%1 is in the list already; %2 stays as it is.</source>
        <translation>%1 steht schon in der Liste; %2 bleibt unverändert.</translation>
    </message>
    <message>
        <location line="+56"/>
        <source>%1, telegram %2</source>
        <translation>%1, Telegramm %2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 &quot;%2&quot;</source>
        <translation>%1 „%2“</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>This time has no telegram and is not saved: %1.</source>
        <translation>Diese Schaltzeit hat kein Telegramm und wird nicht gespeichert: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These times have no telegram and are not saved: %1.</source>
        <translation>Diese Schaltzeiten haben kein Telegramm und werden nicht gespeichert: %1.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>This telegram has no group address (&quot;%1&quot; is empty), so the panel cannot send it, and it is not saved: %2.</source>
        <translation>Dieses Telegramm hat keine Gruppenadresse („%1“ ist leer), das Panel kann es also nicht senden, und es wird nicht gespeichert: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These telegrams have no group address (&quot;%1&quot; is empty), so the panel cannot send them, and are not saved: %2.</source>
        <translation>Diese Telegramme haben keine Gruppenadresse („%1“ ist leer), das Panel kann sie also nicht senden, und sie werden nicht gespeichert: %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This time then has no telegram left and is not saved either: %1.</source>
        <translation>Dieser Schaltzeit bleibt damit kein Telegramm, und sie wird ebenfalls nicht gespeichert: %1.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These times then have no telegram left and are not saved either: %1.</source>
        <translation>Diesen Schaltzeiten bleibt damit kein Telegramm, und sie werden ebenfalls nicht gespeichert: %1.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>To send it, go back, choose its time and type its address under &quot;%1&quot;.</source>
        <translation>Um es zu senden, gehen Sie zurück, wählen seine Schaltzeit und geben unter „%1“ seine Adresse ein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To send them, go back, choose their time and type their addresses under &quot;%1&quot;.</source>
        <translation>Um sie zu senden, gehen Sie zurück, wählen ihre Schaltzeit und geben unter „%1“ ihre Adressen ein.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Save the other times?</source>
        <translation>Die übrigen Schaltzeiten speichern?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save without it?</source>
        <translation>Ohne dieses Telegramm speichern?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Save without them?</source>
        <translation>Ohne sie speichern?</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Go back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>TimeswitchAlterWidget</name>
    <message>
        <location filename="../../timing/forms/timeswitchalterwidget.ui" line="+26"/>
        <source>Time point</source>
        <translation>Schaltzeitpunkt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Week</source>
        <translation>Wochentag</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>SUN</source>
        <translation>So</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>MON</source>
        <translation>Mo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>TUE</source>
        <translation>Di</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>WED</source>
        <translation>Mi</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>THU</source>
        <translation>Do</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>FRI</source>
        <translation>Fr</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>SAT</source>
        <translation>Sa</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>EVERY DAY</source>
        <translation>TÄGLICH</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+70"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location line="+10"/>
        <location filename="../../timing/timeswitchwidget.cpp" line="-25"/>
        <source>addr.</source>
        <translation>Adr.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>interval time</source>
        <translation>Intervallzeit</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>update</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../../timing/timeswitchalterwidget.cpp" line="+90"/>
        <source>item %1</source>
        <translation>Eintrag %1</translation>
    </message>
</context>
<context>
    <name>TimeswitchSetWidget</name>
    <message>
        <location filename="../../timing/timeswitchsetwidget.cpp" line="+18"/>
        <source>SUN</source>
        <translation>So</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>MON</source>
        <translation>Mo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TUE</source>
        <translation>Di</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>WED</source>
        <translation>Mi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>THU</source>
        <translation>Do</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>FRI</source>
        <translation>Fr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SAT</source>
        <translation>Sa</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>time switch type</source>
        <translation>Art der Zeitschaltuhr</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>time switch setting</source>
        <translation>Schaltzeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>time switch initial state</source>
        <translation>Anfangszustand der Zeitschaltuhr</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>disable</source>
        <translation>deaktiviert</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>enable</source>
        <translation>aktiviert</translation>
    </message>
</context>
</TS>
