<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>KeptCopies</name>
    <message>
        <location filename="../../export/keptcopies.cpp" line="+75"/>
        <source>every name of its own is taken</source>
        <translation>所有可用的新名称都已被占用</translation>
    </message>
</context>
<context>
    <name>NameList</name>
    <message numerus="yes">
        <location filename="../../export/namelist.cpp" line="+9"/>
        <source>and %n more</source>
        <translation>
            <numerusform>另有 %n 项</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PanelDatabaseWriter</name>
    <message>
        <location filename="../../export/customtextsfile.cpp" line="+24"/>
        <location filename="../../export/paneldatabasewriter.cpp" line="+322"/>
        <source>Cannot write the custom texts file &quot;%1&quot;.</source>
        <translation>无法写入自定义文本文件“%1”。</translation>
    </message>
    <message>
        <location line="+205"/>
        <source>Cannot read back the custom texts file &quot;%1&quot;.</source>
        <translation>无法读回自定义文本文件“%1”。</translation>
    </message>
    <message>
        <location filename="../../export/paneldatabasewriter.cpp" line="-122"/>
        <source>No project to save.</source>
        <translation>没有可保存的工程。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The project database is not open.</source>
        <translation>工程数据库未打开。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Cannot remove the old table &quot;%1&quot; from panel.db: %2</source>
        <translation>无法从 panel.db 删除旧表“%1”：%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot create the table &quot;%1&quot; in panel.db: %2</source>
        <translation>无法在 panel.db 中创建表“%1”：%2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cannot write the table &quot;%1&quot; in panel.db: %2</source>
        <translation>无法写入 panel.db 中的表“%1”：%2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot write row %1 of the table &quot;%2&quot; in panel.db: %3</source>
        <translation>无法写入 panel.db 中表“%2”的第 %1 行：%3</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+10"/>
        <source>Cannot start writing panel.db: %1</source>
        <translation>无法开始写入 panel.db：%1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Cannot finish writing panel.db: %1</source>
        <translation>无法完成 panel.db 的写入：%1</translation>
    </message>
    <message>
        <location filename="../../export/imagecopyplan.cpp" line="+20"/>
        <source>Cannot copy the image &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>无法将图片“%1”复制到“%2”：%3</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>the folder %1 cannot be made</source>
        <translation>无法创建文件夹 %1</translation>
    </message>
</context>
<context>
    <name>SaveStaging</name>
    <message>
        <location filename="../../export/savestaging.cpp" line="+245"/>
        <source>%1 is a link or lies outside the project folder %2. A save writes and removes nothing outside its project folder, so nothing was saved; replace the link by a folder or file of its own.</source>
        <translation>%1 是一个链接，或位于工程文件夹 %2 之外。保存不会写入或删除工程文件夹之外的任何内容，因此未保存任何内容；请用独立的文件夹或文件替换该链接。</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>%1 is a folder where the save must write a file.</source>
        <translation>%1 是一个文件夹，但保存需要在此处写入文件。</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>it cannot be renamed</source>
        <translation>无法重命名</translation>
    </message>
    <message>
        <location line="-297"/>
        <source>The project was left as it was.</source>
        <translation>项目保持原样。</translation>
    </message>
    <message>
        <location line="+287"/>
        <location line="+64"/>
        <location line="+36"/>
        <source>Cannot write %1: %2.</source>
        <translation>无法写入 %1：%2。</translation>
    </message>
    <message>
        <location line="-64"/>
        <source>Putting the old files back failed as well: %1: %2. The folder holds files of this save and of the one before until the next open or save of the project, on a drive that takes writes, puts it right.</source>
        <translation>放回旧文件也失败了：%1：%2。在可写的驱动器上下一次打开或保存该项目将其修复之前，该文件夹同时包含本次保存和上一次保存的文件。</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>it cannot be read back</source>
        <translation>无法读回</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Cannot put %1 in place: %2.</source>
        <translation>无法将 %1 放到位：%2。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The new files are in place in %1, but the copies from before this save could not all be removed: %2. The next open or save of the project removes them.</source>
        <translation>新文件已在 %1 中就位，但本次保存之前的副本未能全部删除：%2。下一次打开或保存该项目时会将其删除。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The new files are in place in %1, but the disk did not confirm the removal of the copies from before this save: %2. The project is the one this save wrote; should a power cut or a pulled drive bring some of those copies back, the next open or save of the project removes them.</source>
        <translation>新文件已在 %1 中就位，但磁盘未确认本次保存之前的副本已删除：%2。工程是本次保存写入的工程；如果断电或拔出驱动器使其中一些副本重新出现，下一次打开或保存该工程时会将其删除。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The new files are in place in %1, but %2 could not be removed: %3. The next open or save of the project removes it.</source>
        <translation>新文件已在 %1 中就位，但无法删除 %2：%3。下一次打开或保存该项目时会将其删除。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The new files are in place in %1, but the removal of %2 could not be written to the disk: %3. Should a power cut or a pulled drive bring it back, the next open of the project removes it again and changes nothing.</source>
        <translation>新文件已在 %1 中就位，但删除 %2 未能写入磁盘：%3。即使断电或拔出驱动器使它重新出现，下一次打开该项目时也会再次将其删除，且不改变任何内容。</translation>
    </message>
    <message>
        <location filename="../../export/saverecovery.cpp" line="+484"/>
        <source>A save of the project in %1 was cut off while it put its files in place.</source>
        <translation>%1 中项目的一次保存在将其文件放到位的过程中被中断。</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>Nothing more was changed, and the folder holds files of that save and of the one before.</source>
        <translation>未再做任何更改，该文件夹同时包含那次保存和上一次保存的文件。</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Putting the old files back failed: %1: %2.</source>
        <translation>放回旧文件失败：%1：%2。</translation>
    </message>
    <message>
        <location line="-138"/>
        <source>%1 was removed, but the disk did not confirm its removal: %2. Should it come back, it changes nothing.</source>
        <translation>%1 已删除，但磁盘未确认此次删除：%2。即使它重新出现，也不会改变任何内容。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Once you may read %1 (ask whoever manages the computer for read permission on that folder), copy to the drive again.</source>
        <translation>一旦您可以读取 %1（请向管理这台电脑的人申请该文件夹的读取权限），请重新复制到该驱动器。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Once you may read %1 (ask whoever manages the computer for read permission on that folder), open the project again.</source>
        <translation>一旦您可以读取 %1（请向管理这台电脑的人申请该文件夹的读取权限），请重新打开该工程。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Once you may write in %1 (ask whoever manages the computer for write permission on that folder), copy to the drive again: the copy puts it right first.</source>
        <translation>一旦您可以写入 %1（请向计算机管理员申请该文件夹的写入权限），请重新复制到该驱动器：复制会先将其修复。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Once you may write in %1 (ask whoever manages the computer for write permission on that folder), the next open of the project puts it right.</source>
        <translation>一旦您可以在 %1 中写入（请向管理这台电脑的人申请该文件夹的写入权限），下一次打开该项目时即会将其修复。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Once the drive takes writes again (a write-protected card or stick unlocked, or the drive mounted for writing), copy to it again: the copy puts it right first.</source>
        <translation>一旦驱动器重新可写（解除存储卡或U盘的写保护，或以可写方式挂载驱动器），请重新复制到该驱动器：复制会先将其修复。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Once the drive takes writes again (a write-protected card or stick unlocked, or the drive mounted for writing), the next open of the project puts it right.</source>
        <translation>一旦驱动器重新可写（解除存储卡或U盘的写保护，或以可写方式挂载驱动器），下一次打开该项目时即会将其修复。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Once the drive takes writes again (checked with the system&apos;s disk check after an error), copy to it again: the copy puts it right first.</source>
        <translation>一旦驱动器重新可写（出错后用系统的磁盘检查检查过），请重新复制到该驱动器：复制会先将其修复。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Once the drive takes writes again (checked with the system&apos;s disk check after an error), the next open of the project puts it right.</source>
        <translation>一旦驱动器重新可写（出错后用系统的磁盘检查检查过），下一次打开该项目时即会将其修复。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>A cut on a card or stick can hide files from its listing: check the drive with the system&apos;s disk check, which may bring them back, then copy again. Otherwise remove the folder %1 from the drive, once you have kept what you need of it, and copy again.</source>
        <translation>存储卡或U盘上的中断可能使文件从其目录中隐藏：请用系统的磁盘检查检查该驱动器，它可能找回这些文件，然后重新复制。否则请在保留所需内容后从驱动器上删除文件夹 %1，然后重新复制。</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Neither the project as it was before that save nor the one it wrote is whole: the old copies of %1 and the new copies of %2 are missing or not whole. Nothing was changed.</source>
        <translation>那次保存之前的项目和那次保存写入的项目都不完整：%1 的旧副本和 %2 的新副本丢失或不完整。未做任何更改。</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Putting it in place failed: %1: %2.</source>
        <translation>将其放到位失败：%1：%2。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>A save of the project in %1 was cut off after it had put every file in place, while the copies from before it were being removed. That is finished now, and the project is the one that save wrote.</source>
        <translation>%1 中项目的一次保存在已将所有文件放到位、正在删除保存之前的副本时被中断。现在已完成，项目即为该次保存写入的项目。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The old copies of these files cannot be shown whole (cut short, or overwritten), while every file that save wrote reads back as it wrote it, so that save was completed instead of undone, and the project is the one it wrote:
%1</source>
        <translation>这些文件的旧副本无法证明是完整的（被截短或被覆盖），而那次保存写入的每个文件读回时都与写入时一致，因此那次保存已被完成而不是撤销，项目即为那次保存写入的项目：
%1</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>That save was being undone, but once put back these files cannot be read whole: %1. Nothing more was changed, and the copies that save wrote were kept.</source>
        <translation>正在撤销该次保存，但这些文件放回后无法完整读取：%1。未再更改任何内容，该次保存写入的副本已保留。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Once in place, these files do not read back as they were when you chose: %1. Nothing more was changed, and their other copies were kept.</source>
        <translation>这些文件放到位后读回的内容与您选择时不符：%1。未再更改任何内容，其另一份副本已保留。</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Neither the project before that save nor the one it wrote is whole: what stands under the names of the project database %1 is a copy of neither (cut short, or unreadable). Nothing was changed.</source>
        <translation>该次保存之前的工程和该次保存写入的工程都不完整：以工程数据库 %1 的各个名称存放的内容都不是任何一个工程的副本（被截短或无法读取）。未更改任何内容。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Neither the project before that save nor the one it wrote is whole: the project database %1 has no copy left. Nothing was changed.</source>
        <translation>该次保存之前的工程和该次保存写入的工程都不完整：工程数据库 %1 已没有任何副本。未更改任何内容。</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>The project database %1 has no copy from before that save: only the project that save wrote is whole.</source>
        <translation>工程数据库 %1 没有该次保存之前的副本：只有该次保存写入的工程是完整的。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project database %1 has no copy from before that save: only the project that save wrote can be kept.</source>
        <translation>工程数据库 %1 没有该次保存之前的副本：只能保留该次保存写入的工程。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The project database %1 has no copy that save wrote: only the project before that save is whole.</source>
        <translation>工程数据库 %1 没有该次保存写入的副本：只有该次保存之前的工程是完整的。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project database %1 has no copy that save wrote: only the project before that save can be kept.</source>
        <translation>工程数据库 %1 没有该次保存写入的副本：只能保留该次保存之前的工程。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>These files have no copy from before that save, and at their own names stand the copies that save wrote. Kept, the project before that save reads those:
%1</source>
        <translation>这些文件没有该次保存之前的副本，以其自身名称存放的是该次保存写入的副本。如保留该次保存之前的工程，它将读取这些副本：
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>These files have no copy that save wrote, and at their own names stand their copies from before it. Kept, the project that save wrote reads those:
%1</source>
        <translation>这些文件没有该次保存写入的副本，以其自身名称存放的是该次保存之前的副本。如保留该次保存写入的工程，它将读取这些副本：
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>These files have no copy left under any of their names: whichever project you keep is without them:
%1</source>
        <translation>这些文件的各个名称下都已没有任何副本：无论保留哪个工程，工程中都将没有它们：
%1</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>%1 is the journal of a save, but it cannot be read whole: it is cut short, or was written by another program or by an earlier version of this one. Nothing was undone or completed.</source>
        <translation>%1 是一次保存的日志，但无法完整读取：它被截断了，或是由其他程序或本程序的早期版本写入的。未撤销也未完成任何内容。</translation>
    </message>
    <message>
        <location line="-527"/>
        <source>Once the drive can be read whole (checked with the system&apos;s disk check), copy to it again.</source>
        <translation>一旦驱动器可以完整读取（用系统的磁盘检查检查过），请重新复制到该驱动器。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Once the drive can be read whole (checked with the system&apos;s disk check), open the project again.</source>
        <translation>一旦驱动器可以完整读取（用系统的磁盘检查检查过），请重新打开该项目。</translation>
    </message>
    <message>
        <location line="+546"/>
        <source>No copy of a file is left beside it, but it cannot be removed: %1. The journal stays until the drive takes writes.</source>
        <translation>其旁边已没有任何文件的副本，但无法将其删除：%1。在驱动器可写之前，该日志将保留。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>No copy of a file was left beside it, so it was removed.</source>
        <translation>其旁边已没有任何文件的副本，因此已将其删除。</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <location line="+138"/>
        <source>Once in place, these copies did not read back as the ones you chose (cut short, or unreadable), and went back to the names they waited under: %1.</source>
        <translation>这些副本放到位后读回的内容与您选择的不符（被截短或无法读取），已放回它们原先等待时的名称下：%1。</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Once you may write in %1 (ask whoever manages the computer for write permission on that folder), open the project again: it asks again which project to keep.</source>
        <translation>当您可以在 %1 中写入时（请向计算机管理员申请该文件夹的写入权限），请再次打开工程：程序会再次询问要保留哪个工程。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Once the drive takes writes again (a write-protected card or stick unlocked, or the drive mounted for writing), open the project again: it asks again which project to keep.</source>
        <translation>当驱动器重新可写时（解除存储卡或U盘的写保护，或以可写方式挂载驱动器），请再次打开工程：程序会再次询问要保留哪个工程。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Once the drive takes writes again (checked with the system&apos;s disk check after an error), open the project again: it asks again which project to keep.</source>
        <translation>当驱动器重新可写时（出错后已用系统的磁盘检查工具检查），请再次打开工程：程序会再次询问要保留哪个工程。</translation>
    </message>
    <message>
        <location line="+86"/>
        <source>Your choice was written to %1, but the drive did not confirm that it is on the disk: %2. No copy was moved or removed yet.</source>
        <translation>您的选择已写入 %1，但驱动器未确认它已存到磁盘上：%2。尚未移动或删除任何副本。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Once the drive takes writes again (checked with the system&apos;s disk check after an error), open the project again: where the drive kept your choice, that open carries it out; otherwise it asks again which project to keep.</source>
        <translation>待驱动器恢复可写（出错后请用系统的磁盘检查工具检查）后，请再次打开工程：如果驱动器保留了您的选择，该次打开会执行它；否则会再次询问保留哪个工程。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Cannot write your choice to %1: %2. No copy was moved or removed.</source>
        <translation>无法将您的选择写入 %1：%2。未移动或删除任何副本。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Your choice was written to %1, but it does not read back whole. No copy was moved or removed.</source>
        <translation>您的选择已写入 %1，但无法完整读回。未移动或删除任何副本。</translation>
    </message>
    <message>
        <location line="+187"/>
        <source>It is finished now.</source>
        <translation>现在已完成。</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>The journal %1 stays until the drive takes writes: %2: %3.</source>
        <translation>在驱动器可写之前，日志 %1 将保留：%2：%3。</translation>
    </message>
    <message>
        <location line="-410"/>
        <source>The folder on the drive is a copy of the project on this computer: remove %1 from the drive, once you have kept what you need of it, and copy again.</source>
        <translation>驱动器上的文件夹是本计算机上项目的副本：请在保留所需内容后从驱动器上删除 %1，然后重新复制。</translation>
    </message>
    <message>
        <location line="-471"/>
        <location line="+716"/>
        <source>A cut on a card or stick can hide files from its listing: check the drive with the system&apos;s disk check, which may bring them back, and open the project again. Otherwise open a copy of the project.</source>
        <translation>存储卡或U盘上的中断可能使文件从其目录中隐藏：请用系统的磁盘检查检查该驱动器，它可能找回这些文件，然后重新打开项目。否则请打开该项目的副本。</translation>
    </message>
    <message>
        <location line="-690"/>
        <source>A save of the project in %1 was cut off, and you chose the project before that save.</source>
        <translation>%1 中工程的一次保存被中断，您选择了该次保存之前的工程。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A save of the project in %1 was cut off, and you chose the project that save wrote.</source>
        <translation>%1 中工程的一次保存被中断，您选择了该次保存写入的工程。</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>The old copies of these files cannot be shown whole (cut short, or overwritten), so that save must be completed instead of undone:
%1
Completing it failed: %2: %3.</source>
        <translation>这些文件的旧副本无法证明是完整的（被截短或被覆盖），因此那次保存必须完成而不是撤销：
%1
完成保存失败：%2：%3。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The old copies of these files are missing, so that save must be completed instead of undone:
%1
Completing it failed: %2: %3.</source>
        <translation>这些文件的旧副本已丢失，因此那次保存必须完成而不是撤销：
%1
完成保存失败：%2：%3。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The old copies of these files are missing, so that save was completed instead of undone, and the project is the one it wrote:
%1</source>
        <translation>这些文件的旧副本已丢失，因此那次保存已被完成而不是撤销，项目即为那次保存写入的项目：
%1</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>These files do not hold what that save wrote (cut short, or unreadable), so the save was undone: their copies from before it were put back, and the project is as it was before that save:
%1</source>
        <translation>这些文件的内容与该次保存写入的不符（被截断或无法读取），因此已撤销该次保存：已放回它们在该次保存之前的副本，项目恢复为该次保存之前的状态：
%1</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The project in %1 is whole after a save that was cut off, but the last step of putting it right failed: %2: %3. Once the drive takes writes, the next copy to it finishes that step first.</source>
        <translation>一次保存中断后，%1 中的项目是完整的，但修复的最后一步失败：%2：%3。一旦驱动器可写，下一次复制到该驱动器时会先完成这一步。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The project in %1 is whole after a save that was cut off, but the last step of putting it right failed: %2: %3. The project can be opened; it can be saved again once the next open of it, on a drive that takes writes, has finished that step.</source>
        <translation>一次保存中断后，%1 中的项目是完整的，但修复的最后一步失败：%2：%3。该项目可以打开；在可写的驱动器上再次打开它并完成这一步之后，才能再次保存。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>That save was being completed, but once in place these files do not read back as it wrote them: %1. Nothing more was changed, and the copies from before that save were kept.</source>
        <translation>正在完成该次保存，但这些文件放到位后读回的内容与写入的不符：%1。未再更改任何内容，该次保存之前的副本已保留。</translation>
    </message>
    <message>
        <location line="+71"/>
        <source>These files of the project in %1 cannot be shown whole (cut short, unreadable, or of a form that cannot be checked), and beside them waited copies that a save, cut off before it began to put its files in place, had written: %2. The project reads the files as they stand.</source>
        <translation>%1 中工程的这些文件无法证明是完整的（被截短、无法读取或格式无法检查），它们旁边有一次保存写入的副本，该次保存在开始将文件放到位之前被中断：%2。工程按这些文件的现状读取它们。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>These copies could not be set aside, and stay where they are; the next save of the project writes over them: %1.</source>
        <translation>这些副本无法另行保存，仍保留在原处；下次保存工程时会覆盖它们：%1。</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>Every file that save wrote is in its place, and the copies from before it may already be partly removed, so the project before that save cannot be shown to be whole: only the project that save wrote can be kept.</source>
        <translation>该次保存写入的每个文件都已就位，而该次保存之前的副本可能已被部分删除，因此无法证明该次保存之前的工程是完整的：只能保留该次保存写入的工程。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nothing that save wrote waits to be put in place, so the copies from before it may already be partly removed and the project before that save cannot be shown to be whole: only the project that save wrote can be kept.</source>
        <translation>该次保存写入的文件已没有等待就位的，因此该次保存之前的副本可能已被部分删除，无法证明该次保存之前的工程是完整的：只能保留该次保存写入的工程。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The project database %1 has no copy that save wrote that can be shown whole, and nothing that save wrote waits to be put in place, so the copies from before it may already be partly removed: the project before that save can be kept, but where a copy from before it was removed, it reads the one that save wrote.</source>
        <translation>工程数据库 %1 没有可证明完整的、该次保存写入的副本，而该次保存写入的文件已没有等待就位的，因此该次保存之前的副本可能已被部分删除：可以保留该次保存之前的工程，但凡是该次保存之前的副本已被删除之处，它将读取该次保存写入的副本。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Nothing tells which project&apos;s copy stands at the names of these files, so neither project can be shown to be whole; whichever you keep reads them:
%1</source>
        <translation>无法得知以这些文件的名称存放的是哪个工程的副本，因此无法证明任何一个工程是完整的；无论保留哪个工程，它都将读取这些文件：
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>These files have no copy from before that save and nothing at their own names. Kept, the project before that save is without them, and these copies of them are kept under names of their own:
%1</source>
        <translation>这些文件没有该次保存之前的副本，其自身名称下也没有文件。若保留该次保存之前的工程，工程中将没有这些文件，而它们的以下副本将以各自的新名称保留：
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These files have no copy from before that save, and what stands at their own names is no copy of either project that can be shown whole (cut short, unreadable, or of a form that cannot be checked). Kept, the project before that save reads those:
%1</source>
        <translation>这些文件没有该次保存之前的副本，以其自身名称存放的内容不是任何一个工程的可证明完整的副本（被截短、无法读取或格式无法检查）。如保留该次保存之前的工程，它将读取这些内容：
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These files have no copy that save wrote and nothing at their own names. Kept, the project that save wrote is without them, and these copies of them are kept under names of their own:
%1</source>
        <translation>这些文件没有该次保存写入的副本，其自身名称下也没有文件。若保留该次保存写入的工程，工程中将没有这些文件，而它们的以下副本将以各自的新名称保留：
%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>These files have no copy that save wrote, and what stands at their own names is no copy of either project that can be shown whole (cut short, unreadable, or of a form that cannot be checked). Kept, the project that save wrote reads those:
%1</source>
        <translation>这些文件没有该次保存写入的副本，以其自身名称存放的内容不是任何一个工程的可证明完整的副本（被截短、无法读取或格式无法检查）。如保留该次保存写入的工程，它将读取这些内容：
%1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>These copies stand under names shortened to fit the drive, and nothing tells which file each stands for: whichever project you choose, they are kept under names of their own:
%1</source>
        <translation>这些副本的名称为适应驱动器而被缩短，无法得知各自对应哪个文件：无论您选择哪个工程，它们都将以各自的新名称保留：
%1</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>%1 is the journal of a save, but it cannot be read whole (%2 of its %3 bytes could be read). Nothing was undone or completed.</source>
        <translation>%1 是一次保存的日志，但无法完整读取（其 %3 字节中只能读取 %2 字节）。未撤销也未完成任何内容。</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Putting the project before that save in place, as you chose after a save of the project in %1 was cut off, was itself cut off, and its database %2, once in place, does not read back as the copy you chose (cut short, or unreadable).</source>
        <translation>%1 中工程的一次保存被中断后，您选择了该次保存之前的工程；将其放到位的过程本身也被中断，且其数据库 %2 放到位后读回的内容与您选择的副本不符（被截短或无法读取）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Putting the project that save wrote in place, as you chose after a save of the project in %1 was cut off, was itself cut off, and its database %2, once in place, does not read back as the copy you chose (cut short, or unreadable).</source>
        <translation>%1 中工程的一次保存被中断后，您选择了该次保存写入的工程；将其放到位的过程本身也被中断，且其数据库 %2 放到位后读回的内容与您选择的副本不符（被截短或无法读取）。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Putting the project before that save in place, as you chose after a save of the project in %1 was cut off, was itself cut off, and the copy of its database %2 is gone.</source>
        <translation>%1 中工程的一次保存被中断后，您选择了该次保存之前的工程；将其放到位的过程本身也被中断，且其数据库 %2 的副本已丢失。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Putting the project that save wrote in place, as you chose after a save of the project in %1 was cut off, was itself cut off, and the copy of its database %2 is gone.</source>
        <translation>%1 中工程的一次保存被中断后，您选择了该次保存写入的工程；将其放到位的过程本身也被中断，且其数据库 %2 的副本已丢失。</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>These files have no copy of the project before that save, and the project is without them: %1.</source>
        <translation>这些文件没有该次保存之前的工程的副本，工程中将没有它们：%1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These files have no copy of the project that save wrote, and the project is without them: %1.</source>
        <translation>这些文件没有该次保存写入的工程的副本，工程中将没有它们：%1。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>These files have no copy of the project before that save, and at their own names stand the copies that save wrote, which the project reads: %1.</source>
        <translation>这些文件没有该次保存之前的工程的副本，以其自身名称存放的是该次保存写入的副本，工程将读取它们：%1。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>These files have no copy of the project that save wrote, and at their own names stand their copies from before it, which the project reads: %1.</source>
        <translation>这些文件没有该次保存写入的工程的副本，以其自身名称存放的是它们在该次保存之前的副本，工程将读取它们：%1。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>These files have no copy of the project before that save, and what stands at their own names is no copy of either project that can be shown whole (cut short, unreadable, or of a form that cannot be checked), which the project reads: %1.</source>
        <translation>这些文件没有该次保存之前的工程的副本，以其自身名称存放的内容不是任何一个工程的可证明完整的副本（被截短、无法读取或格式无法检查），工程将读取它们：%1。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>These files have no copy of the project that save wrote, and what stands at their own names is no copy of either project that can be shown whole (cut short, unreadable, or of a form that cannot be checked), which the project reads: %1.</source>
        <translation>这些文件没有该次保存写入的工程的副本，以其自身名称存放的内容不是任何一个工程的可证明完整的副本（被截短、无法读取或格式无法检查），工程将读取它们：%1。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>These copies were set aside under names of their own, which no later open or save changes: %1. To use such a copy, close the project, give it the name of its file and open the project again.</source>
        <translation>这些副本已以各自的新名称另行保存，之后的打开或保存都不会改动它们：%1。如需使用这样的副本，请关闭工程，将其改为其文件的名称，然后再次打开工程。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>These copies cannot be read whole, so they could not be set aside, and stay where they are: %1.</source>
        <translation>这些副本无法完整读取，因此无法另行保存，仍保留在原处：%1。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The copies in %1 do not make the project before that save whole. Nothing was changed.</source>
        <translation>%1 中的副本无法构成完整的该次保存之前的工程。未更改任何内容。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The copies in %1 do not make the project that save wrote whole. Nothing was changed.</source>
        <translation>%1 中的副本无法构成完整的该次保存写入的工程。未更改任何内容。</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>These copies from before that save cannot be read whole: %1. Nothing was changed.</source>
        <translation>该次保存之前的这些副本无法完整读取：%1。未更改任何内容。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These copies that save wrote cannot be read whole: %1. Nothing was changed.</source>
        <translation>该次保存写入的这些副本无法完整读取：%1。未更改任何内容。</translation>
    </message>
    <message>
        <location line="+136"/>
        <source>Putting the project before that save in place, as you chose after a save of the project in %1 was cut off, was itself cut off.</source>
        <translation>%1 中工程的一次保存被中断后，您选择了该次保存之前的工程；将其放到位的过程本身也被中断。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Putting the project that save wrote in place, as you chose after a save of the project in %1 was cut off, was itself cut off.</source>
        <translation>%1 中工程的一次保存被中断后，您选择了该次保存写入的工程；将其放到位的过程本身也被中断。</translation>
    </message>
    <message>
        <location line="-427"/>
        <source>The folder %1 cannot be listed: %2. The copies that save left in it cannot be known, so no file was removed, and the journal stays.</source>
        <translation>无法列出文件夹 %1 的内容：%2。无法得知该次保存在其中留下的副本，因此未删除任何文件，日志保留。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No file was removed. These are the copies from before that save:
%1
These are the copies that save wrote:
%2</source>
        <translation>未删除任何文件。以下是该次保存之前的副本：
%1
以下是该次保存写入的副本：
%2</translation>
    </message>
    <message>
        <location line="+407"/>
        <source>%1 is the journal of an interrupted save, but none of the files it names waits to be put in place or back:
%2
Nothing was undone; the project was left as it is.</source>
        <translation>%1 是一次中断的保存的日志，但其中列出的文件没有一个还在等待放到位或放回原处：
%2
未撤销任何操作；工程保持原样。</translation>
    </message>
</context>
</TS>
