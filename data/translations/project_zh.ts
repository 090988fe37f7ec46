<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>DatabaseHandler</name>
    <message>
        <source>Cannot open database</source>
        <translation>无法打开数据库</translation>
    </message>
    <message>
        <source>Unable to establish a database connection.</source>
        <translation>无法建立数据库连接。</translation>
    </message>
    <message>
        <source>No project to save.</source>
        <translation>没有可保存的工程。</translation>
    </message>
</context>
<context>
    <name>MyDatabase</name>
    <message>
        <source>Project Not Exist</source>
        <translation>工程不存在</translation>
    </message>
    <message>
        <source>Cannot find and open project %1.</source>
        <translation>找不到并无法打开工程 %1。</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>打开工程</translation>
    </message>
    <message>
        <source>prj Files (*.prj);; prj Files (*.prj)</source>
        <translation>prj 文件 (*.prj);; prj 文件 (*.prj)</translation>
    </message>
    <message>
        <source>Open project folder error</source>
        <translation>打开工程文件夹错误</translation>
    </message>
    <message>
        <source>Can not open folder %1, folder does not exist!</source>
        <translation>无法打开文件夹 %1，文件夹不存在！</translation>
    </message>
    <message>
        <source>Open database error</source>
        <translation>打开数据库错误</translation>
    </message>
    <message>
        <source>Can not connect with database %1,database not exist!</source>
        <translation>无法连接数据库 %1，数据库不存在！</translation>
    </message>
    <message>
        <source>Can not connect with database</source>
        <translation>无法连接数据库</translation>
    </message>
    <message>
        <source>Can not connect with database %1, database error!</source>
        <translation>无法连接数据库 %1，数据库错误！</translation>
    </message>
    <message>
        <source>Database parameter error</source>
        <translation>数据库参数错误</translation>
    </message>
    <message>
        <source>no panel parameter!</source>
        <translation>没有面板参数！</translation>
    </message>
    <message>
        <source>The panel type %1 of this project is not in the panel catalogue.</source>
        <translation>此工程的面板类型 %1 不在面板目录中。</translation>
    </message>
    <message>
        <source>Open project error</source>
        <translation>打开工程错误</translation>
    </message>
    <message>
        <source>Cannot read project %1: %2</source>
        <translation>无法读取工程 %1：%2</translation>
    </message>
    <message>
        <source>Save dialog</source>
        <translation>保存对话框</translation>
    </message>
    <message>
        <source>Save or not?</source>
        <translation>是否保存？</translation>
    </message>
    <message>
        <source>yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>no</source>
        <translation>否</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The drive %1 is not available.</source>
        <translation>驱动器 %1 不可用。</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>保存工程</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it?</source>
        <translation>%1 已存在。是否替换？</translation>
    </message>
    <message>
        <source>The folder %1 already exists and is not a project folder. It was left as it is; please choose another name.</source>
        <translation>文件夹 %1 已存在且不是工程文件夹。它保持不变；请选择其他名称。</translation>
    </message>
    <message>
        <source>The folder %1 holds another project. Delete it and save this project in its place?</source>
        <translation>文件夹 %1 中有另一个工程。是否删除它并在该位置保存此工程？</translation>
    </message>
    <message>
        <source>The folder %1 could not be removed completely.</source>
        <translation>无法完全删除文件夹 %1。</translation>
    </message>
    <message>
        <source>%1 exists and is not a folder.</source>
        <translation>%1 已存在且不是文件夹。</translation>
    </message>
    <message>
        <source>Cannot create the project folder %1.</source>
        <translation>无法创建工程文件夹 %1。</translation>
    </message>
    <message>
        <source>Cannot write the project file %1: %2</source>
        <translation>无法写入工程文件 %1：%2</translation>
    </message>
    <message>
        <source>Cannot write the version file in %1: %2</source>
        <translation>无法在 %1 中写入版本文件：%2</translation>
    </message>
    <message>
        <source>Cannot copy the screen-saver pictures into %1.</source>
        <translation>无法将屏保图片复制到 %1。</translation>
    </message>
    <message>
        <source>The project could not be gathered for saving.</source>
        <translation>无法收集工程数据以进行保存。</translation>
    </message>
    <message>
        <source>Save error</source>
        <translation>保存错误</translation>
    </message>
    <message>
        <source>The project database could not be written: %1</source>
        <translation>无法写入工程数据库：%1</translation>
    </message>
    <message>
        <source>Save ok</source>
        <translation>保存成功</translation>
    </message>
    <message>
        <source>Database and project files have been saved.</source>
        <translation>数据库和工程文件已保存。</translation>
    </message>
    <message>
        <source>Export messages</source>
        <translation>导出报文</translation>
    </message>
    <message>
        <source>The message list export is not available.</source>
        <translation>报文列表导出不可用。</translation>
    </message>
    <message>
        <source>Protocol setting</source>
        <translation>协议设置</translation>
    </message>
</context>
</TS>
