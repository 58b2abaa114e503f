<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en">
    <context>
        <name>mathdrill::ProgressWindow</name>
        <message numerus="yes">
            <source>Days practised: %1    Current streak: %n day(s)    Exercises: %2
Questions answered: %3    Time spent: %4</source>
            <translation>
                <numerusform>Days practised: %1    Current streak: %n day    Exercises: %2
Questions answered: %3    Time spent: %4</numerusform>
                <numerusform>Days practised: %1    Current streak: %n days    Exercises: %2
Questions answered: %3    Time spent: %4</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>mathdrill::FluencyChart</name>
        <message numerus="yes">
            <source>%n minute(s)</source>
            <translation>
                <numerusform>%n minute</numerusform>
                <numerusform>%n minutes</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>mathdrill::FluencyWindow</name>
        <message numerus="yes">
            <source>%n digit(s) correct per minute</source>
            <translation>
                <numerusform>%n digit correct per minute</numerusform>
                <numerusform>%n digits correct per minute</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>mathdrill::ProgressChart</name>
        <message numerus="yes">
            <source>Score of the last %1 of %n exercise(s): %2</source>
            <translation>
                <numerusform>Score of the last %1 of %n exercise: %2</numerusform>
                <numerusform>Score of the last %1 of %n exercises: %2</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>mathdrill::App</name>
        <message numerus="yes">
            <source>%n exercise(s) could not be saved yet: they will be saved at the next start.</source>
            <translation>
                <numerusform>%n exercise could not be saved yet: it will be saved at the next start.</numerusform>
                <numerusform>%n exercises could not be saved yet: they will be saved at the next start.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>mathdrill::FactModelView</name>
        <message numerus="yes">
            <source>%n row(s) of %1 dots: %2 dots</source>
            <translation>
                <numerusform>%n row of %1 dots: %2 dots</numerusform>
                <numerusform>%n rows of %1 dots: %2 dots</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 dots in %n row(s): %2 in each row</source>
            <translation>
                <numerusform>%1 dots in %n row: %2 in each row</numerusform>
                <numerusform>%1 dots in %n rows: %2 in each row</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>No dots: %n row(s) of %1</source>
            <translation>
                <numerusform>No dots: %n row of %1</numerusform>
                <numerusform>No dots: %n rows of %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>mathdrill::LearnerChooser</name>
        <message numerus="yes">
            <source>%n exercise(s) waiting to be saved</source>
            <translation>
                <numerusform>%n exercise waiting to be saved</numerusform>
                <numerusform>%n exercises waiting to be saved</numerusform>
            </translation>
        </message>
    </context>
</TS>
