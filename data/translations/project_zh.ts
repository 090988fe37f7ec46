<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DatabaseHandler</name>
    <message>
        <location filename="../../project/databasehandler.cpp" line="+323"/>
        <source>Cannot copy %1 to %2: %3</source>
        <translation>无法将 %1 复制到 %2：%3</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot open database</source>
        <translation>无法打开数据库</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unable to establish a database connection.</source>
        <translation>无法建立数据库连接。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>The path of the project database %1 is %2 bytes long, but SQLite, which keeps the project database, takes paths of at most %3 bytes. Choose a shorter name for the project or its folders, or a folder nearer the top of the drive.</source>
        <translation>工程数据库的路径 %1 长 %2 字节，而保存工程数据库的 SQLite 最多只接受 %3 字节的路径。请为工程或其文件夹选择更短的名称，或选择更靠近驱动器根目录的文件夹。</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>No project to save.</source>
        <translation>没有可保存的工程。</translation>
    </message>
</context>
<context>
    <name>MyDatabase</name>
    <message>
        <location filename="../../project/mydatabase.cpp" line="+214"/>
        <source>Cannot find and open project %1.</source>
        <translation>找不到并无法打开工程 %1。</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+33"/>
        <location line="+39"/>
        <location line="+5"/>
        <location line="+138"/>
        <source>Open project</source>
        <translation>打开工程</translation>
    </message>
    <message>
        <location line="-180"/>
        <source>Until you have chosen, the project is not opened and nothing is changed.</source>
        <translation>在您做出选择之前，不会打开该工程，也不会更改任何内容。</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>The project was not opened.</source>
        <translation>工程未打开。</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Open project folder error</source>
        <translation>打开工程文件夹错误</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+10"/>
        <location line="+22"/>
        <source>Open database error</source>
        <translation>打开数据库错误</translation>
    </message>
    <message>
        <location line="-8"/>
        <location line="+23"/>
        <source>Database parameter error</source>
        <translation>数据库参数错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The panel type %1 of this project is not in the panel catalogue.</source>
        <translation>此工程的面板类型 %1 不在面板目录中。</translation>
    </message>
    <message>
        <location line="+63"/>
        <source>Open project error</source>
        <translation>打开工程错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cannot read project %1: %2</source>
        <translation>无法读取工程 %1：%2</translation>
    </message>
    <message>
        <location line="-222"/>
        <source>Project not found</source>
        <translation>未找到工程</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+467"/>
        <source>Projects (*.prj)</source>
        <translation>工程 (*.prj)</translation>
    </message>
    <message>
        <location line="-424"/>
        <location line="+18"/>
        <source>The project before that save</source>
        <translation>该次保存之前的工程</translation>
    </message>
    <message>
        <location line="-18"/>
        <location line="+18"/>
        <source>The project that save wrote</source>
        <translation>该次保存写入的工程</translation>
    </message>
    <message>
        <location line="-17"/>
        <location line="+18"/>
        <source>Not now</source>
        <translation>暂不</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Cannot open the folder %1: it does not exist.</source>
        <translation>无法打开文件夹 %1：文件夹不存在。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot open the database %1: it does not exist. Beside it lies %2, the unfinished database of a save that was cut off before it was complete.</source>
        <translation>无法打开数据库 %1：数据库不存在。旁边的 %2 是一次在完成前被中断的保存所留下的未完成数据库。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cannot open the database %1: it does not exist.</source>
        <translation>无法打开数据库 %1：数据库不存在。</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+59"/>
        <source>Cannot open the database</source>
        <translation>无法打开数据库</translation>
    </message>
    <message>
        <location line="-58"/>
        <location line="+59"/>
        <source>Cannot open the database %1.</source>
        <translation>无法打开数据库 %1。</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>The project holds no panel settings.</source>
        <translation>工程中没有面板参数。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The project database %1 is damaged and was not opened. %2</source>
        <translation>工程数据库 %1 已损坏，未被打开。%2</translation>
    </message>
    <message>
        <location line="+166"/>
        <source>Save changes</source>
        <translation>保存更改</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The program restarts to change the language. Save the changes to the project first?</source>
        <translation>程序将重新启动以切换语言。是否先保存对工程的更改？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Save the changes to the project?</source>
        <translation>是否保存对工程的更改？</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+163"/>
        <source>The drive %1 is not available.</source>
        <translation>驱动器 %1 不可用。</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+9"/>
        <location line="+30"/>
        <location line="+55"/>
        <source>Save project</source>
        <translation>保存工程</translation>
    </message>
    <message>
        <location line="-59"/>
        <source>(none)</source>
        <translation>（无）</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>A save into the folder %1 was cut off, and the folder waits for your choice of the project to keep, which Open asks for. Save As deletes the folder with every file in it, with these copies from before that save:
%2
and with these copies that save wrote:
%3
This project is saved in its place, and neither project of the folder can be kept any more.</source>
        <translation>保存到文件夹 %1 时被中断，该文件夹正在等待您选择要保留的工程（打开工程时会询问）。另存为将删除该文件夹及其中的所有文件，包括该次保存之前的这些副本：
%2
以及该次保存写入的这些副本：
%3
此工程将保存在该位置，此后该文件夹中的两个工程都无法再保留。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete the folder %1 with these copies and save this project in its place?</source>
        <translation>是否删除包含这些副本的文件夹 %1，并在该位置保存此工程？</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Nothing was copied. Move it away from the drive, then copy again.</source>
        <translation>未复制任何内容。请将它从驱动器上移走，然后重新复制。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The folder %1 holds another project. Delete it and save this project in its place?</source>
        <translation>文件夹 %1 中有另一个工程。是否删除它并在该位置保存此工程？</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 %2</source>
        <extracomment>Joins two sentences of the question before a copy replaces a drive&apos;s project folder.</extracomment>
        <translation>%1%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete the folder %1 and copy this project in its place?</source>
        <translation>是否删除文件夹 %1 并在该位置复制此工程？</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The folder %1 already exists and is not a project folder.</source>
        <translation>文件夹 %1 已存在，且不是项目文件夹。</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The files a save there had written before it was cut off were removed:
%1
Nothing else was changed; please choose another name.</source>
        <translation>已删除之前一次中断的保存在该处写入的文件：
%1
未更改其他任何内容；请选择其他名称。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Nothing was copied, and nothing on the drive was removed.</source>
        <translation>未复制任何内容，驱动器上也未删除任何内容。</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../project/projectsaver.cpp" line="+167"/>
        <source>Nothing was copied.</source>
        <translation>未复制任何内容。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The files a copy to the drive had written before it was cut off were removed (the project they copied is on this computer):
%1
Nothing else on the drive was removed.</source>
        <translation>已删除之前一次中断的复制在该驱动器上写入的文件（它们所复制的项目在本计算机上）：
%1
驱动器上未删除其他任何内容。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Remove these from the drive, then copy again. Where a copy to the drive was cut off, check the drive with the system&apos;s disk check first: it may put such files right.</source>
        <translation>请从驱动器上删除这些内容，然后重新复制。如果之前复制到该驱动器时被中断，请先用系统的磁盘检查检查该驱动器：它可能修复这类文件。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Where a copy to the drive was cut off, check the drive with the system&apos;s disk check, which may bring the missing files back; otherwise move the folder away from the drive, once you have kept what you need of it. Then copy again.</source>
        <translation>如果之前复制到该驱动器时被中断，请用系统的磁盘检查检查该驱动器，它可能找回丢失的文件；否则请在保留所需内容后将该文件夹从驱动器上移走。然后重新复制。</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>It holds what this program does not write:
%1</source>
        <translation>其中有本程序不会写入的内容：
%1</translation>
    </message>
    <message>
        <location line="-571"/>
        <source>Which project do you want to keep? Its copies are put in the places of their files, and the other project&apos;s copies of those files are removed; every other copy is kept under a name of its own.</source>
        <translation>您要保留哪个工程？它的副本将放到各自文件的位置，另一个工程中这些文件的副本将被删除；其他每个副本都将以各自的新名称保留。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Do you want to keep the project before that save? Its copies are put in the places of their files, and the copies that save wrote of those files are removed; every other copy is kept under a name of its own.</source>
        <translation>您要保留该次保存之前的工程吗？它的副本将放到各自文件的位置，该次保存写入的这些文件的副本将被删除；其他每个副本都将以各自的新名称保留。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Do you want to keep the project that save wrote? Its copies are put in the places of their files, and the copies from before it of those files are removed; every other copy is kept under a name of its own.</source>
        <translation>您要保留该次保存写入的工程吗？它的副本将放到各自文件的位置，这些文件在该次保存之前的副本将被删除；其他每个副本都将以各自的新名称保留。</translation>
    </message>
    <message>
        <location line="+524"/>
        <source>The folder %1 on the drive holds another project.</source>
        <translation>驱动器上的文件夹 %1 中有另一个工程。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The folder %1 on the drive holds a project that differs from this project as last saved. It may be another project, or an older or a newer copy of this one: the drive does not record a project&apos;s name.</source>
        <translation>驱动器上的文件夹 %1 中的工程与此工程最后一次保存的内容不同。它可能是另一个工程，也可能是此工程较旧或较新的副本：驱动器上没有记录工程的名称。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The project on the drive was last saved on %1.</source>
        <translation>驱动器上的工程最后一次保存于 %1。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When the project on the drive was last saved cannot be read.</source>
        <translation>无法读取驱动器上的工程最后一次保存的时间。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>This project was last saved on %1.</source>
        <translation>此工程最后一次保存于 %1。</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>It has no %1.</source>
        <translation>其中没有 %1。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>It was left as it is; please choose another name.</source>
        <translation>它保持原样；请选择其他名称。</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Save incomplete</source>
        <translation>保存未完成</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Export messages</source>
        <translation>导出报文</translation>
    </message>
    <message>
        <location line="-181"/>
        <source>%1 exists and is not a folder.</source>
        <translation>%1 已存在且不是文件夹。</translation>
    </message>
    <message>
        <location filename="../../project/projectsaver.cpp" line="+324"/>
        <source>Cannot create the project folder %1.</source>
        <translation>无法创建工程文件夹 %1。</translation>
    </message>
    <message>
        <location line="-41"/>
        <location line="+27"/>
        <source>Cannot write the project file %1: %2</source>
        <translation>无法写入工程文件 %1：%2</translation>
    </message>
    <message>
        <location line="-317"/>
        <source>%1 is in the way: a save writes its journal under that name. Move it away.</source>
        <translation>%1 挡住了保存：保存会以该名称写入其日志。请将其移走。</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nothing was saved. The project can be saved under another name or on another drive (File &gt; Save As).</source>
        <translation>未保存任何内容。可以用其他名称或在其他驱动器上保存该项目（文件 &gt; 另存为）。</translation>
    </message>
    <message>
        <location line="+340"/>
        <source>Cannot write the version file in %1: %2</source>
        <translation>无法在 %1 中写入版本文件：%2</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>%1 is in the way: a new project is written beside the folder it replaces under that name. It was left as it is; move it away and save again.</source>
        <translation>%1 挡在路上：新工程会以该名称写在它所替换的文件夹旁边。它保持原样；请将其移走后重新保存。</translation>
    </message>
    <message>
        <location line="-150"/>
        <source>A new project was being saved in the place of the project in %1 when the save was cut off. The project as it was is in %2, and it cannot be put back in its place: %3.</source>
        <translation>在将新工程保存到 %1 中原工程的位置时，保存被中断。原工程位于 %2，无法将其放回原位：%3。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A new project was being saved in the place of the project in %1 when the save was cut off, and the project it replaces is missing. The new project is whole in %2, and it cannot be put in its place: %3.</source>
        <translation>在将新工程保存到 %1 中原工程的位置时，保存被中断，且被替换的工程已丢失。新工程完整地位于 %2，无法将其放到位：%3。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Nothing more was changed.</source>
        <translation>未再做任何更改。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A new project was being saved in the place of the project in %1 when the save was cut off, and the project it replaces is missing: the new project, which was whole, was put in its place.</source>
        <translation>在将新工程保存到 %1 中原工程的位置时，保存被中断，且被替换的工程已丢失：完整的新工程已被放到其位置。</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>it cannot be renamed</source>
        <translation>无法重命名</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>The name %1 is too long: it takes %2 bytes, %3 more than the %4 bytes the file system of %5 takes for a name. Nothing was saved; choose a shorter project name.</source>
        <translation>名称 %1 太长：它占 %2 字节，比 %5 的文件系统允许的名称长度 %4 字节多 %3 字节。未保存任何内容；请选择较短的项目名称。</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>it is a folder</source>
        <translation>它是一个文件夹</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+6"/>
        <location line="+21"/>
        <source>Cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Cannot copy the screen-saver pictures into %1.</source>
        <translation>无法将屏保图片复制到 %1。</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>The project was saved in %1, but its project file %2 could not be written: %3. The next save writes it.</source>
        <translation>项目已保存在 %1 中，但其项目文件 %2 无法写入：%3。下次保存时会写入它。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The project was saved in %1, but the disk did not confirm its project file %2: %3. Save again before the drive is removed.</source>
        <translation>项目已保存在 %1 中，但磁盘未确认其项目文件 %2：%3。请在拔出驱动器之前再次保存。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The new project is in place in %1, but the disk did not confirm it: %2. Until it does, a power cut or a pulled drive may bring back the project it replaced, which stays in %3 until the next open or save of the project removes it.</source>
        <translation>新工程已在 %1 中就位，但磁盘未确认：%2。在确认之前，断电或拔出驱动器可能会恢复被替换的工程；该工程保留在 %3 中，直到下一次打开或保存该工程时将其删除。</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>The folder %1 could not be replaced: %2. It was left as it is.</source>
        <translation>无法替换文件夹 %1：%2。它保持原样。</translation>
    </message>
    <message>
        <location line="-183"/>
        <source>The project could not be gathered for saving.</source>
        <translation>无法收集工程数据以进行保存。</translation>
    </message>
    <message>
        <location filename="../../project/mydatabase.cpp" line="+133"/>
        <source>Save error</source>
        <translation>保存错误</translation>
    </message>
    <message>
        <location filename="../../project/projectsaver.cpp" line="+126"/>
        <source>The project database could not be written: %1</source>
        <translation>无法写入工程数据库：%1</translation>
    </message>
    <message>
        <location filename="../../project/mydatabase.cpp" line="+14"/>
        <source>Database and project files have been saved.</source>
        <translation>数据库和工程文件已保存。</translation>
    </message>
</context>
<context>
    <name>ProjectReader</name>
    <message>
        <location filename="../../project/projectreader.cpp" line="+87"/>
        <source>The project database &quot;%1&quot; does not exist.</source>
        <translation>项目数据库“%1”不存在。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The project database &quot;%1&quot; cannot be opened: %2</source>
        <translation>无法打开项目数据库“%1”：%2</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>&quot;%1&quot; is not a project database: %2</source>
        <translation>“%1”不是项目数据库：%2</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&quot;%1&quot; holds no project.</source>
        <translation>“%1”中没有项目。</translation>
    </message>
    <message>
        <location line="-7"/>
        <location line="+17"/>
        <source>The project database &quot;%1&quot; is damaged. %2</source>
        <translation>项目数据库“%1”已损坏。%2</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>SQLite cannot check the file: %1</source>
        <translation>SQLite 无法检查该文件：%1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>SQLite&apos;s check of the file finds:
%1</source>
        <translation>SQLite 对该文件的检查发现：
%1</translation>
    </message>
    <message numerus="yes">
        <location line="+5"/>
        <source>Its table panel_type holds %n rows, but the panel type and protocol of a project are exactly one row.</source>
        <translation>
            <numerusform>其 panel_type 表有 %n 行，但一个工程的面板类型和协议恰好是一行。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Not all of this project can be shown. These parts of it stand on no page of the project, or go beyond what the panel holds:
%1
They are not shown, and saving the project drops them.</source>
        <translation>此工程无法完整显示。以下部分不在工程的任何页面上，或超出了面板的容量：
%1
它们不会显示，保存工程时将被删除。</translation>
    </message>
    <message>
        <location line="+61"/>
        <source>Its panel type %1 and its protocol mark %2 belong to different bus families.</source>
        <translation>其面板类型 %1 与协议标记 %2 属于不同的总线类型。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Its panel type is an RS485 panel, but it holds the KNX table &quot;%1&quot;.</source>
        <translation>其面板类型为 RS485 面板，但文件中含有 KNX 表“%1”。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Its panel type is a KNX panel, but it holds the RS485 table &quot;%1&quot;.</source>
        <translation>其面板类型为 KNX 面板，但文件中含有 RS485 表“%1”。</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Two of its pages have the page number %1.</source>
        <translation>其中有两个页面的页码均为 %1。</translation>
    </message>
</context>
<context>
    <name>ReaderContext</name>
    <message>
        <location filename="../../project/readercontext.cpp" line="+23"/>
        <source>switch</source>
        <translation>开关</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>dimming</source>
        <translation>调光</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>curtain</source>
        <translation>窗帘</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scene</source>
        <translation>场景</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>HVAC</source>
        <translation>温控器</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>air condition</source>
        <translation>空调</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>background music</source>
        <translation>背景音乐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>air meter</source>
        <translation>空气质量检测</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RGB</source>
        <translation>RGB调光</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>scene time entry</source>
        <translation>场景时间条目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>time switch entry</source>
        <translation>定时开关条目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>logic function</source>
        <translation>逻辑功能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>scene of the drag-down page</source>
        <translation>下拉页的场景</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>catalogue page entry</source>
        <translation>目录页条目</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>extra set of the panel texts</source>
        <translation>多余的一组面板文字</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>extra set of the general settings</source>
        <translation>多余的一组常规设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>extra set of the system settings</source>
        <translation>多余的一组系统设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>extra set of the screen-saver settings</source>
        <translation>多余的一组屏保设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>extra set of the drag-down page settings</source>
        <translation>多余的一组下拉页设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>extra set of the time switch settings</source>
        <translation>多余的一组定时开关设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>extra set of the panel settings</source>
        <translation>多余的一组面板设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>extra set of the quick navigation page</source>
        <translation>多余的一组快速导航页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>extra set of the page layouts</source>
        <translation>多余的一组页面布局</translation>
    </message>
    <message>
        <location line="+62"/>
        <location line="+15"/>
        <location line="+21"/>
        <source>The table &quot;%1&quot; cannot be read: %2</source>
        <translation>无法读取表“%1”：%2</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>page</source>
        <translation>页面</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>entry of the table &quot;%1&quot;</source>
        <translation>表“%1”中的条目</translation>
    </message>
</context>
</TS>
