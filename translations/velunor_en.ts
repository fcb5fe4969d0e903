<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>ArchivoModelo</name>
    <message>
        <source>%1 no es un modelo de Velunor.</source>
        <translation>%1 is not a Velunor model.</translation>
    </message>
    <message>
        <source>%1 está dañado y no se puede leer.</source>
        <translation>%1 is damaged and cannot be read.</translation>
    </message>
    <message>
        <source>la fila %1 no tiene efector elegido</source>
        <translation>row %1 has no effector chosen</translation>
    </message>
    <message>
        <source>la etapa %1 no tiene efector elegido</source>
        <translation>step %1 has no effector chosen</translation>
    </message>
    <message>
        <source>la fila %1 tiene como efector el metabolito %2, que no existe en un modelo de %3 etapa</source>
        <translation>the effector of row %1 is metabolite %2, which does not exist in a %3-step model</translation>
    </message>
    <message>
        <source>la fila %1 tiene como efector el metabolito %2, que no existe en un modelo de %3 etapas</source>
        <translation>the effector of row %1 is metabolite %2, which does not exist in a %3-step model</translation>
    </message>
    <message>
        <source>la etapa %1 tiene como efector el metabolito %2, que no existe en un modelo de %3 etapa</source>
        <translation>the effector of step %1 is metabolite %2, which does not exist in a %3-step model</translation>
    </message>
    <message>
        <source>la etapa %1 tiene como efector el metabolito %2, que no existe en un modelo de %3 etapas</source>
        <translation>the effector of step %1 is metabolite %2, which does not exist in a %3-step model</translation>
    </message>
    <message>
        <source>No hay ningún modelo que guardar.</source>
        <translation>There is no model to save.</translation>
    </message>
    <message>
        <source>No se puede guardar el modelo: la etapa %1 tiene una ley de velocidad desconocida: «%2».</source>
        <translation>The model cannot be saved: step %1 has an unknown rate law: &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>No se puede guardar el modelo: %1.</source>
        <translation>The model cannot be saved: %1.</translation>
    </message>
    <message>
        <source>No se puede guardar el modelo: %1, que no es un número.</source>
        <translation>The model cannot be saved: %1, which is not a number.</translation>
    </message>
    <message>
        <source>%1 está protegido con contraseña y Velunor no puede leerlo.</source>
        <translation>%1 is protected with a password and Velunor cannot read it.</translation>
    </message>
    <message>
        <source>%1 está escrito en una página de códigos que Velunor no lee.</source>
        <translation>%1 is written in a code page that Velunor does not read.</translation>
    </message>
    <message>
        <source>%1 está dañado: le faltan datos (quizá se copió a medias).</source>
        <translation>%1 is damaged: some data are missing (perhaps it was only partly copied).</translation>
    </message>
    <message>
        <source>el archivo tiene 0 bytes</source>
        <translation>the file has 0 bytes</translation>
    </message>
    <message>
        <source>%1 está vacío.</source>
        <translation>%1 is empty.</translation>
    </message>
    <message>
        <source>no es un archivo de modelo: %1</source>
        <translation>it is not a model file: %1</translation>
    </message>
    <message>
        <source>tiene %1 filas y un modelo tiene de 2 a 10 (de 1 a 9 etapas)</source>
        <translation>it has %1 rows and a model has 2 to 10 (1 to 9 steps)</translation>
    </message>
    <message>
        <source>%1 no tiene ninguna etapa.</source>
        <translation>%1 has no steps.</translation>
    </message>
    <message>
        <source>%1 tiene %2 etapas y una ruta de Velunor tiene de 1 a %3.</source>
        <translation>%1 has %2 steps and a Velunor pathway has 1 to %3.</translation>
    </message>
    <message>
        <source>la fila %1 tiene una ley de velocidad desconocida: «%2»</source>
        <translation>row %1 has an unknown rate law: &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 tiene en la etapa %2 una ley de velocidad que Velunor no conoce («%3»).</source>
        <translation>%1 has a rate law in step %2 that Velunor does not know (&apos;%3&apos;).</translation>
    </message>
    <message>
        <source>%1 no tiene elegido el efector de la etapa %2.</source>
        <translation>%1 has no effector chosen for step %2.</translation>
    </message>
    <message>
        <source>%1 tiene en la etapa %2 un efector que no está en la ruta.</source>
        <translation>%1 has an effector in step %2 that is not in the pathway.</translation>
    </message>
    <message>
        <source>un número de la tabla no es finito: %1</source>
        <translation>a number in the table is not finite: %1</translation>
    </message>
    <message>
        <source>%1 tiene un valor que no es un número: %2.</source>
        <translation>%1 has a value that is not a number: %2.</translation>
    </message>
</context>
<context>
    <name>ArchivoParadox</name>
    <message>
        <source>la cabecera de la tabla está dañada (un nombre de la cabecera no termina)</source>
        <translation>the table&apos;s header is damaged (a name in the header has no end)</translation>
    </message>
    <message>
        <source>la cabecera de la tabla está dañada (es más corta de lo que dicen sus campos)</source>
        <translation>the table&apos;s header is damaged (it is shorter than its fields say)</translation>
    </message>
    <message>
        <source>no es una tabla Paradox (el archivo es demasiado corto)</source>
        <translation>it is not a Paradox table (the file is too short)</translation>
    </message>
    <message>
        <source>no es una tabla de datos Paradox (tipo de archivo %1)</source>
        <translation>it is not a Paradox data table (file type %1)</translation>
    </message>
    <message>
        <source>no es una tabla Paradox de un nivel conocido (versión %1)</source>
        <translation>it is not a Paradox table of a known level (version %1)</translation>
    </message>
    <message>
        <source>la tabla está cifrada con contraseña</source>
        <translation>the table is encrypted with a password</translation>
    </message>
    <message>
        <source>la tabla quedó marcada como modificada y necesita reparación</source>
        <translation>the table was left marked as modified and needs repair</translation>
    </message>
    <message>
        <source>la cabecera de la tabla está dañada (tamaño de bloque %1 KB)</source>
        <translation>the table&apos;s header is damaged (block size %1 KB)</translation>
    </message>
    <message>
        <source>la cabecera de la tabla está dañada (tamaño de cabecera %1)</source>
        <translation>the table&apos;s header is damaged (header size %1)</translation>
    </message>
    <message>
        <source>la cabecera ocupa %1 bytes y el archivo solo tiene %2</source>
        <translation>the header takes %1 bytes and the file has only %2</translation>
    </message>
    <message>
        <source>la página de códigos %1 de la tabla no está admitida (solo 437, 850 y 1252)</source>
        <translation>the table&apos;s code page %1 is not supported (only 437, 850 and 1252)</translation>
    </message>
    <message>
        <source>la cabecera de la tabla está dañada (%1 campos)</source>
        <translation>the table&apos;s header is damaged (%1 fields)</translation>
    </message>
    <message>
        <source>la cabecera de la tabla está dañada (campo de tipo %1 y tamaño %2)</source>
        <translation>the table&apos;s header is damaged (field of type %1 and size %2)</translation>
    </message>
    <message>
        <source>la cabecera de la tabla está dañada (el tamaño de registro %1 no corresponde a sus campos)</source>
        <translation>the table&apos;s header is damaged (the record size %1 does not match its fields)</translation>
    </message>
    <message>
        <source>la cabecera de la tabla está dañada (un nombre de campo no se puede leer)</source>
        <translation>the table&apos;s header is damaged (a field name cannot be read)</translation>
    </message>
    <message>
        <source>la cabecera de la tabla está dañada (no corresponde a la tabla)</source>
        <translation>the table&apos;s header is damaged (it does not match the table)</translation>
    </message>
    <message>
        <source>la cabecera dice que hay %1 bloque de datos y el archivo solo tiene %2</source>
        <translation>the header says there is %1 data block and the file has only %2</translation>
    </message>
    <message>
        <source>la cabecera dice que hay %1 bloques de datos y el archivo solo tiene %2</source>
        <translation>the header says there are %1 data blocks and the file has only %2</translation>
    </message>
    <message>
        <source>la cabecera dice que hay %1 filas y los bloques no pueden tenerlas</source>
        <translation>the header says there are %1 rows and the blocks cannot hold them</translation>
    </message>
    <message>
        <source>la cadena de bloques de datos de la tabla está dañada</source>
        <translation>the table&apos;s chain of data blocks is damaged</translation>
    </message>
    <message>
        <source>un bloque de datos de la tabla está dañado</source>
        <translation>a data block of the table is damaged</translation>
    </message>
    <message>
        <source>los bloques de la tabla tienen más filas de las que dice la cabecera</source>
        <translation>the table&apos;s blocks have more rows than the header says</translation>
    </message>
    <message>
        <source>la cabecera dice que hay %1 filas y los bloques tienen %2</source>
        <translation>the header says there are %1 rows and the blocks have %2</translation>
    </message>
    <message>
        <source>no se puede escribir una tabla con esa definición</source>
        <translation>a table with that definition cannot be written</translation>
    </message>
    <message>
        <source>la tabla tiene demasiadas filas</source>
        <translation>the table has too many rows</translation>
    </message>
    <message>
        <source>los nombres de la tabla no caben en su cabecera</source>
        <translation>the table&apos;s names do not fit in its header</translation>
    </message>
    <message>
        <source>el nombre de la tabla no se puede escribir</source>
        <translation>the table&apos;s name cannot be written</translation>
    </message>
    <message>
        <source>el nombre de columna «%1» no se puede escribir</source>
        <translation>the column name &apos;%1&apos; cannot be written</translation>
    </message>
</context>
<context>
    <name>Archivos</name>
    <message>
        <source>no existe</source>
        <translation>it does not exist</translation>
    </message>
    <message>
        <source>no hay permiso</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>el disco está lleno</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>se ha superado la cuota de disco</source>
        <translation>the disk quota has been exceeded</translation>
    </message>
    <message>
        <source>el sistema de archivos es de solo lectura</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>el nombre es demasiado largo</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>error de entrada/salida del disco</source>
        <translation>disk input/output error</translation>
    </message>
    <message>
        <source>está en otro sistema de archivos</source>
        <translation>it is on another file system</translation>
    </message>
    <message>
        <source>error del sistema %1 (%2)</source>
        <translation>system error %1 (%2)</translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2.</source>
        <translation>&apos;%1&apos; could not be read: %2.</translation>
    </message>
    <message>
        <source>%1 no se puede leer: %2.</source>
        <translation>%1 cannot be read: %2.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2.</source>
        <translation>&apos;%1&apos; could not be written: %2.</translation>
    </message>
    <message>
        <source>%1 no se puede escribir: %2.</source>
        <translation>%1 cannot be written: %2.</translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: no es un archivo normal.</source>
        <translation>&apos;%1&apos; could not be read: it is not a regular file.</translation>
    </message>
    <message>
        <source>%1 no es un archivo que se pueda abrir.</source>
        <translation>%1 is not a file that can be opened.</translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: tiene %2 bytes, más de los %3 que puede tener un modelo.</source>
        <translation>&apos;%1&apos; could not be read: it has %2 bytes, more than the %3 a model can have.</translation>
    </message>
    <message>
        <source>%1 es demasiado grande para ser un modelo de Velunor.</source>
        <translation>%1 is too large to be a Velunor model.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%2»: el archivo es de solo lectura.</source>
        <translation>&apos;%2&apos; could not be written: the file is read-only.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%2»: el archivo no tiene permiso de escritura para este usuario.</source>
        <translation>&apos;%2&apos; could not be written: the file has no write permission for this user.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%2»: el archivo está en un sistema de archivos de solo lectura.</source>
        <translation>&apos;%2&apos; could not be written: the file is on a read-only file system.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%2»: el archivo no se puede escribir: %1.</source>
        <translation>&apos;%2&apos; could not be written: the file cannot be written: %1.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%2»: su carpeta «%3» es de solo lectura.</source>
        <translation>&apos;%2&apos; could not be written: its folder &apos;%3&apos; is read-only.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%2»: su carpeta «%3» no tiene permiso de escritura para este usuario.</source>
        <translation>&apos;%2&apos; could not be written: its folder &apos;%3&apos; has no write permission for this user.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%2»: su carpeta «%3» está en un sistema de archivos de solo lectura.</source>
        <translation>&apos;%2&apos; could not be written: its folder &apos;%3&apos; is on a read-only file system.</translation>
    </message>
    <message>
        <source>No se pudo escribir «%2»: su carpeta «%3» no se puede escribir: %1.</source>
        <translation>&apos;%2&apos; could not be written: its folder &apos;%3&apos; cannot be written to: %1.</translation>
    </message>
</context>
<context>
    <name>Barrido</name>
    <message>
        <source>El modelo no tiene los registros de todos sus metabolitos.</source>
        <translation>The model does not have the records of all its metabolites.</translation>
    </message>
    <message>
        <source>«%1»: la ruta no tiene ese metabolito (tiene de A a %2).</source>
        <translation>&apos;%1&apos;: the pathway has no such metabolite (it has A to %2).</translation>
    </message>
    <message>
        <source>«%1»: %2 no es un metabolito fijo: solo se barre la concentración de uno fijo (la de uno libre la da el estado estacionario).</source>
        <translation>&apos;%1&apos;: %2 is not a fixed metabolite: only the concentration of a fixed one is scanned (that of a free one is given by the steady state).</translation>
    </message>
    <message>
        <source>«%1»: la etapa %2 no existe: la ruta tiene %3 etapa.</source>
        <translation>&apos;%1&apos;: step %2 does not exist: the pathway has %3 step.</translation>
    </message>
    <message>
        <source>«%1»: la etapa %2 no existe: la ruta tiene %3 etapas.</source>
        <translation>&apos;%1&apos;: step %2 does not exist: the pathway has %3 steps.</translation>
    </message>
    <message>
        <source>La etapa %1 no tiene una ley de velocidad válida.</source>
        <translation>Step %1 does not have a valid rate law.</translation>
    </message>
    <message>
        <source>«%1»: falta el parámetro.</source>
        <translation>&apos;%1&apos;: the parameter is missing.</translation>
    </message>
    <message>
        <source>«%1»: en la etapa %2 (%3) Kmi se deriva de Kmd, Keq, Vmi y Vmd (relación de Haldane): barre uno de ellos, por ejemplo Keq.</source>
        <translation>&apos;%1&apos;: in step %2 (%3) Kmi is derived from Kmd, Keq, Vmi and Vmd (Haldane relation): scan one of those, for example Keq.</translation>
    </message>
    <message>
        <source>«%1»: la ley de la etapa %2 (%3) no usa %4.</source>
        <translation>&apos;%1&apos;: the law of step %2 (%3) does not use %4.</translation>
    </message>
    <message>
        <source>«%1»: se espera ETAPA:PARÁMETRO (por ejemplo 2:Ki o 1:enzima) o X:METABOLITO (por ejemplo X:A).</source>
        <translation>&apos;%1&apos;: STEP:PARAMETER (for example 2:Ki or 1:enzima) or X:METABOLITE (for example X:A) is expected.</translation>
    </message>
    <message>
        <source>«%1»: el metabolito se nombra por su letra, de A a %2.</source>
        <translation>&apos;%1&apos;: a metabolite is named by its letter, from A to %2.</translation>
    </message>
    <message>
        <source>«%1»: la etapa se numera desde 1 (o X: para la concentración de un metabolito fijo).</source>
        <translation>&apos;%1&apos;: steps are numbered from 1 (or X: for the concentration of a fixed metabolite).</translation>
    </message>
    <message>
        <source>«%1»: %2 no es un parámetro de etapa; se admiten: %3.</source>
        <translation>&apos;%1&apos;: %2 is not a step parameter; these are accepted: %3.</translation>
    </message>
    <message>
        <source>Las velocidades no se pueden calcular en este punto: %1</source>
        <translation>The rates cannot be computed at this point: %1</translation>
    </message>
    <message>
        <source>Las velocidades no se pueden calcular en este punto.</source>
        <translation>The rates cannot be computed at this point.</translation>
    </message>
    <message>
        <source>El número de etapas debe estar entre 1 y %1.</source>
        <translation>The number of steps must be between 1 and %1.</translation>
    </message>
    <message>
        <source>La concentración de %1 es negativa o no es un número: no hay estado estacionario que buscar.</source>
        <translation>The concentration of %1 is negative or not a number: there is no steady state to look for.</translation>
    </message>
    <message>
        <source>la matriz de elasticidades no tiene inversa</source>
        <translation>the elasticity matrix has no inverse</translation>
    </message>
    <message>
        <source>«%1»: los extremos del intervalo deben ser números finitos.</source>
        <translation>&apos;%1&apos;: the ends of the interval must be finite numbers.</translation>
    </message>
    <message>
        <source>«%1»: el final del intervalo debe ser mayor que su principio.</source>
        <translation>&apos;%1&apos;: the end of the interval must be greater than its start.</translation>
    </message>
    <message>
        <source>«%1»: en escala logarítmica los extremos deben ser positivos (la lineal admite el 0).</source>
        <translation>&apos;%1&apos;: on a logarithmic scale the ends must be positive (the linear one accepts 0).</translation>
    </message>
    <message>
        <source>«%1»: los valores no pueden ser negativos.</source>
        <translation>&apos;%1&apos;: the values cannot be negative.</translation>
    </message>
    <message>
        <source>«%1»: el número de puntos debe estar entre 2 y %2.</source>
        <translation>&apos;%1&apos;: the number of points must be between 2 and %2.</translation>
    </message>
    <message>
        <source>«%1»: los dos barridos mueven la misma magnitud.</source>
        <translation>&apos;%1&apos;: both scans move the same quantity.</translation>
    </message>
    <message>
        <source>«%1»: la enzima de la etapa %2 ya lo multiplica; no se barren los dos a la vez.</source>
        <translation>&apos;%1&apos;: the enzyme of step %2 already multiplies it; the two are not scanned at once.</translation>
    </message>
</context>
<context>
    <name>CalculoTitulacion</name>
    <message>
        <source>Las velocidades no se pueden calcular en este punto.</source>
        <translation>The rates cannot be computed at this point.</translation>
    </message>
</context>
<context>
    <name>Comillas</name>
    <message>
        <source>«%1»</source>
        <translation>&apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>ConstruirInforme</name>
    <message>
        <source>Vde (-&gt;)</source>
        <translation>Vf (-&gt;)</translation>
    </message>
    <message>
        <source>Viz (&lt;-)</source>
        <translation>Vr (&lt;-)</translation>
    </message>
</context>
<context>
    <name>ControlMetabolico</name>
    <message>
        <source>No definido</source>
        <translation>Undefined</translation>
    </message>
    <message>
        <source>El número de etapas debe estar entre 1 y %1.</source>
        <translation>The number of steps must be between 1 and %1.</translation>
    </message>
    <message>
        <source>No se pueden calcular las elasticidades: la etapa %1 frente a %2 produce una división por cero.</source>
        <translation>The elasticities cannot be computed: step %1 with respect to %2 produces a division by zero.</translation>
    </message>
    <message>
        <source>No se pueden calcular las elasticidades: la etapa %1 frente a %2 produce un número demasiado grande.</source>
        <translation>The elasticities cannot be computed: step %1 with respect to %2 produces a number that is too large.</translation>
    </message>
    <message>
        <source>No se pueden calcular las elasticidades: la etapa %1 frente a %2 produce una operación no válida.</source>
        <translation>The elasticities cannot be computed: step %1 with respect to %2 produces an invalid operation.</translation>
    </message>
    <message>
        <source>No se pueden calcular las elasticidades: la etapa %1 no se puede evaluar (%2).</source>
        <translation>The elasticities cannot be computed: step %1 cannot be evaluated (%2).</translation>
    </message>
    <message>
        <source>No se pueden calcular las elasticidades: la velocidad neta de la etapa %1 es 0.</source>
        <translation>The elasticities cannot be computed: the net rate of step %1 is 0.</translation>
    </message>
    <message>
        <source>No se pueden calcular los coeficientes de control: las elasticidades son tan grandes que producen una división por cero.</source>
        <translation>The control coefficients cannot be computed: the elasticities are so large that they produce a division by zero.</translation>
    </message>
    <message>
        <source>No se pueden calcular los coeficientes de control: las elasticidades son tan grandes que producen un número demasiado grande.</source>
        <translation>The control coefficients cannot be computed: the elasticities are so large that they produce a number that is too large.</translation>
    </message>
    <message>
        <source>No se pueden calcular los coeficientes de control: las elasticidades son tan grandes que producen una operación no válida.</source>
        <translation>The control coefficients cannot be computed: the elasticities are so large that they produce an invalid operation.</translation>
    </message>
    <message>
        <source>El modelo no tiene los registros de todos sus metabolitos.</source>
        <translation>The model does not have the records of all its metabolites.</translation>
    </message>
    <message>
        <source>no definida: concentración 0</source>
        <translation>not defined: concentration 0</translation>
    </message>
    <message>
        <source>no definida: velocidad neta 0</source>
        <translation>not defined: net rate 0</translation>
    </message>
    <message>
        <source>la concentración de %1 es 0, y sin sus elasticidades no hay coeficientes de control</source>
        <translation>the concentration of %1 is 0, and without its elasticities there are no control coefficients</translation>
    </message>
    <message>
        <source>la velocidad neta de la etapa %1 es 0, y sin sus elasticidades no hay coeficientes de control</source>
        <translation>the net rate of step %1 is 0, and without its elasticities there are no control coefficients</translation>
    </message>
    <message>
        <source>la matriz de elasticidades no tiene inversa</source>
        <translation>the elasticity matrix has no inverse</translation>
    </message>
</context>
<context>
    <name>Copiar</name>
    <message>
        <source>C&amp;opiar</source>
        <translation>C&amp;opy</translation>
    </message>
    <message>
        <source>Copia la tabla (Ctrl+C), separada por tabuladores, para pegarla en una hoja de cálculo</source>
        <translation>Copies the table (Ctrl+C), separated by tabs, to paste it into a spreadsheet</translation>
    </message>
</context>
<context>
    <name>DiagramaRuta</name>
    <message>
        <source>inhibe</source>
        <translation>inhibits</translation>
    </message>
    <message>
        <source>activa</source>
        <translation>activates</translation>
    </message>
</context>
<context>
    <name>Dialogos</name>
    <message>
        <source>&amp;Guardar</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;No guardar</source>
        <translation>&amp;Don&apos;t save</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Sí</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogosArchivo</name>
    <message>
        <source>Modelos (*.lin *.json *.xml *.sbml)</source>
        <translation>Models (*.lin *.json *.xml *.sbml)</translation>
    </message>
    <message>
        <source>Modelo Velunor (*.lin)</source>
        <translation>Velunor model (*.lin)</translation>
    </message>
    <message>
        <source>Modelo JSON (*.json)</source>
        <translation>JSON model (*.json)</translation>
    </message>
    <message>
        <source>Guardar Modelo</source>
        <translation>Save Model</translation>
    </message>
    <message>
        <source>Exportar SBML</source>
        <translation>Export SBML</translation>
    </message>
    <message>
        <source>Importar SBML</source>
        <translation>Import SBML</translation>
    </message>
    <message>
        <source>Informe PDF (*.pdf)</source>
        <translation>PDF report (*.pdf)</translation>
    </message>
    <message>
        <source>Exportar informe</source>
        <translation>Export report</translation>
    </message>
</context>
<context>
    <name>DialogosGrafica</name>
    <message>
        <source>Imagen PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Imagen SVG (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <source>Texto separado por punto y coma (*.csv)</source>
        <translation>Text separated by semicolons (*.csv)</translation>
    </message>
    <message>
        <source>Guardar imagen</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>Exportar CSV</source>
        <translation>Export CSV</translation>
    </message>
</context>
<context>
    <name>Ensenanza</name>
    <message>
        <source>La etapa %1 no existe: la ruta tiene %2 etapa.</source>
        <translation>Step %1 does not exist: the pathway has %2 step.</translation>
    </message>
    <message>
        <source>La etapa %1 no existe: la ruta tiene %2 etapas.</source>
        <translation>Step %1 does not exist: the pathway has %2 steps.</translation>
    </message>
    <message>
        <source>El factor de la enzima debe ser un número positivo.</source>
        <translation>The enzyme factor must be a positive number.</translation>
    </message>
    <message>
        <source>Los extremos del intervalo de factores deben ser positivos.</source>
        <translation>The ends of the interval of factors must be positive.</translation>
    </message>
    <message>
        <source>Hace falta al menos un punto.</source>
        <translation>At least one point is needed.</translation>
    </message>
</context>
<context>
    <name>ErrorAlmacen</name>
    <message>
        <source>%1 no se puede abrir.</source>
        <translation>%1 cannot be opened.</translation>
    </message>
    <message>
        <source>El archivo</source>
        <translation>The file</translation>
    </message>
</context>
<context>
    <name>ErrorNumerico</name>
    <message>
        <source>El cálculo produce una división por cero.</source>
        <translation>The calculation produces a division by zero.</translation>
    </message>
    <message>
        <source>El cálculo produce un número demasiado grande.</source>
        <translation>The calculation produces a number that is too large.</translation>
    </message>
    <message>
        <source>El cálculo produce una operación no válida.</source>
        <translation>The calculation produces an invalid operation.</translation>
    </message>
</context>
<context>
    <name>Estacionario</name>
    <message>
        <source>El número de etapas debe estar entre 1 y %1.</source>
        <translation>The number of steps must be between 1 and %1.</translation>
    </message>
    <message>
        <source>El modelo no tiene los registros de todos sus metabolitos.</source>
        <translation>The model does not have the records of all its metabolites.</translation>
    </message>
    <message>
        <source>La concentración de %1 es negativa o no es un número: no hay estado estacionario que buscar.</source>
        <translation>The concentration of %1 is negative or not a number: there is no steady state to look for.</translation>
    </message>
    <message>
        <source>Ninguna concentración libre: la ruta no tiene incógnitas.</source>
        <translation>No free concentration: the pathway has no unknowns.</translation>
    </message>
    <message>
        <source>El producto %1 no tiene salida y se acumula sin límite: no hay estado estacionario con %1 libre.</source>
        <translation>The product %1 has no way out and builds up without limit: there is no steady state with %1 free.</translation>
    </message>
    <message>
        <source>La concentración de %1 crece sin límite: la etapa %2 no puede dar salida a lo que le llega.</source>
        <translation>The concentration of %1 grows without limit: step %2 cannot carry away what reaches it.</translation>
    </message>
    <message>
        <source>%1 se agota: la etapa %2 pide más de lo que le llega.</source>
        <translation>%1 runs out: step %2 takes more than reaches it.</translation>
    </message>
    <message>
        <source>El método no converge desde este punto.</source>
        <translation>The method does not converge from this point.</translation>
    </message>
</context>
<context>
    <name>Formatos</name>
    <message>
        <source>«%1» no es un número válido.</source>
        <translation>&apos;%1&apos; is not a valid number.</translation>
    </message>
    <message>
        <source>«%1» no es un número entero válido.</source>
        <translation>&apos;%1&apos; is not a valid whole number.</translation>
    </message>
</context>
<context>
    <name>GruposCinetica</name>
    <message>
        <source>Activador:</source>
        <translation>Activator:</translation>
    </message>
    <message>
        <source>Inhibidor:</source>
        <translation>Inhibitor:</translation>
    </message>
</context>
<context>
    <name>IdiomaLote</name>
    <message>
        <source>«%1» no es un idioma del programa (es, en)</source>
        <translation>&apos;%1&apos; is not a language of the program (es, en)</translation>
    </message>
</context>
<context>
    <name>ImpresionInforme</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>InformeBarrido</name>
    <message>
        <source>%1 espera un número (con punto decimal), no &quot;%2&quot;</source>
        <translation>%1 expects a number (with a decimal point), not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 espera un entero de 2 a %2, no &quot;%3&quot;</source>
        <translation>%1 expects a whole number from 2 to %2, not &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 debe ser positivo en escala logarítmica (con %2 admite 0), no &quot;%3&quot;</source>
        <translation>%1 must be positive on a logarithmic scale (with %2 it may be 0), not &quot;%3&quot;</translation>
    </message>
    <message>
        <source>%1 no puede ser negativo, no &quot;%2&quot;</source>
        <translation>%1 cannot be negative, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 debe ser mayor que %2 (%3 no lo es)</source>
        <translation>%1 must be greater than %2 (%3 is not)</translation>
    </message>
    <message>
        <source>sin estado estacionario: %1</source>
        <translation>no steady state: %1</translation>
    </message>
    <message>
        <source>No se puede escribir el CSV del barrido &quot;%1&quot;.</source>
        <translation>The CSV file of the scan &quot;%1&quot; cannot be written.</translation>
    </message>
    <message>
        <source>--scan2 va con --scan</source>
        <translation>--scan2 goes with --scan</translation>
    </message>
    <message>
        <source>--from2, --to2, --points2 y --linear2 van con --scan2</source>
        <translation>--from2, --to2, --points2 and --linear2 go with --scan2</translation>
    </message>
    <message>
        <source>--linear va con --scan</source>
        <translation>--linear goes with --scan</translation>
    </message>
    <message>
        <source>--csv va con --scan</source>
        <translation>--csv goes with --scan</translation>
    </message>
    <message>
        <source>--response va con --steady-state</source>
        <translation>--response goes with --steady-state</translation>
    </message>
    <message>
        <source>--scan y --titrate no van juntos: los dos usan --from, --to y --points</source>
        <translation>--scan and --titrate do not go together: both use --from, --to and --points</translation>
    </message>
    <message>
        <source>--scan necesita --from, --to y --points</source>
        <translation>--scan needs --from, --to and --points</translation>
    </message>
    <message>
        <source>--scan2 necesita --from2, --to2 y --points2</source>
        <translation>--scan2 needs --from2, --to2 and --points2</translation>
    </message>
    <message>
        <source>--scan va con --steady-state</source>
        <translation>--scan goes with --steady-state</translation>
    </message>
    <message>
        <source>Barrido de %1 (escala lineal, %2 puntos, desde el más cercano al valor del modelo: %3)</source>
        <translation>Scan of %1 (linear scale, %2 points, from the one nearest the model&apos;s value: %3)</translation>
    </message>
    <message>
        <source>Barrido de %1 (escala logarítmica, %2 puntos, desde el más cercano al valor del modelo: %3)</source>
        <translation>Scan of %1 (logarithmic scale, %2 points, from the one nearest the model&apos;s value: %3)</translation>
    </message>
    <message>
        <source>Flujo</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Puntos sin estado estacionario: %1</source>
        <translation>Points without a steady state: %1</translation>
    </message>
    <message>
        <source>Barrido de %1 (escala lineal) por %2 (escala lineal): %3 × %4 puntos</source>
        <translation>Scan of %1 (linear scale) by %2 (linear scale): %3 × %4 points</translation>
    </message>
    <message>
        <source>Barrido de %1 (escala lineal) por %2 (escala logarítmica): %3 × %4 puntos</source>
        <translation>Scan of %1 (linear scale) by %2 (logarithmic scale): %3 × %4 points</translation>
    </message>
    <message>
        <source>Barrido de %1 (escala logarítmica) por %2 (escala lineal): %3 × %4 puntos</source>
        <translation>Scan of %1 (logarithmic scale) by %2 (linear scale): %3 × %4 points</translation>
    </message>
    <message>
        <source>Barrido de %1 (escala logarítmica) por %2 (escala logarítmica): %3 × %4 puntos</source>
        <translation>Scan of %1 (logarithmic scale) by %2 (logarithmic scale): %3 × %4 points</translation>
    </message>
    <message>
        <source>Coeficientes de respuesta (en el estado estacionario)</source>
        <translation>Response coefficients (at the steady state)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Parámetro</source>
        <translation>Parameter</translation>
    </message>
</context>
<context>
    <name>InformeEnsenanza</name>
    <message>
        <source>%1 = %2  (residuo %3)  se cumple</source>
        <translation>%1 = %2  (residual %3)  holds</translation>
    </message>
    <message>
        <source>%1 = %2  (residuo %3)  NO se cumple</source>
        <translation>%1 = %2  (residual %3)  does NOT hold</translation>
    </message>
    <message>
        <source>sin valor</source>
        <translation>no value</translation>
    </message>
    <message>
        <source>Teoremas del control</source>
        <translation>Control theorems</translation>
    </message>
    <message>
        <source>Suma de los coeficientes de control de flujo</source>
        <translation>Sum of the flux control coefficients</translation>
    </message>
    <message>
        <source>Suma de los coeficientes de control de flujo: no definidos</source>
        <translation>Sum of the flux control coefficients: undefined</translation>
    </message>
    <message>
        <source>Suma de control de la concentración de %1</source>
        <translation>Sum of the control of the concentration of %1</translation>
    </message>
    <message>
        <source>Coeficientes de control de concentración no definidos</source>
        <translation>Concentration control coefficients undefined</translation>
    </message>
    <message>
        <source>Conectividad del flujo con %1</source>
        <translation>Connectivity of the flux with %1</translation>
    </message>
    <message>
        <source>Conectividad de %1 con %2</source>
        <translation>Connectivity of %1 with %2</translation>
    </message>
    <message>
        <source>Enzima de la etapa %1 (%2) multiplicada por %3</source>
        <translation>Enzyme of step %1 (%2) multiplied by %3</translation>
    </message>
    <message>
        <source>Sin estado estacionario de partida: %1</source>
        <translation>No starting steady state: %1</translation>
    </message>
    <message>
        <source>Flujo antes: %1</source>
        <translation>Flux before: %1</translation>
    </message>
    <message>
        <source>Sin estado estacionario tras el cambio: %1</source>
        <translation>No steady state after the change: %1</translation>
    </message>
    <message>
        <source>Flujo después: %1</source>
        <translation>Flux after: %1</translation>
    </message>
    <message>
        <source>Cambio del flujo previsto por el análisis de control: %1</source>
        <translation>Change of the flux predicted by the control analysis: %1</translation>
    </message>
    <message>
        <source>Cambio real del flujo: %1</source>
        <translation>Actual change of the flux: %1</translation>
    </message>
    <message>
        <source>Concentraciones después:</source>
        <translation>Concentrations after:</translation>
    </message>
    <message>
        <source>%1  %2  (cambio real %3, previsto %4)</source>
        <translation>%1  %2  (actual change %3, predicted %4)</translation>
    </message>
    <message>
        <source>sin estado estacionario</source>
        <translation>no steady state</translation>
    </message>
    <message>
        <source>Titulación de la enzima de la etapa %1 (%2)</source>
        <translation>Titration of the enzyme of step %1 (%2)</translation>
    </message>
    <message>
        <source>Coeficiente de control del flujo en el punto de referencia: %1</source>
        <translation>Flux control coefficient at the reference point: %1</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Flujo</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Puntos sin estado estacionario: %1</source>
        <translation>Points without a steady state: %1</translation>
    </message>
</context>
<context>
    <name>InformeEstacionario</name>
    <message>
        <source>Estabilidad: estable, nodo</source>
        <translation>Stability: stable, node</translation>
    </message>
    <message>
        <source>Estabilidad: inestable, nodo</source>
        <translation>Stability: unstable, node</translation>
    </message>
    <message>
        <source>Estabilidad: estable, foco</source>
        <translation>Stability: stable, focus</translation>
    </message>
    <message>
        <source>Estabilidad: inestable, foco</source>
        <translation>Stability: unstable, focus</translation>
    </message>
    <message>
        <source>Estabilidad: estable, </source>
        <translation>Stability: stable, </translation>
    </message>
    <message>
        <source>Estabilidad: inestable, </source>
        <translation>Stability: unstable, </translation>
    </message>
    <message>
        <source>Estado estacionario calculado: encontrado (Newton, %1 iteraciones)</source>
        <translation>Computed steady state: found (Newton, %1 iterations)</translation>
    </message>
    <message>
        <source>Estado estacionario calculado: no encontrado (Newton, %1 iteraciones)</source>
        <translation>Computed steady state: not found (Newton, %1 iterations)</translation>
    </message>
    <message>
        <source>Estado estacionario calculado: encontrado (%1 iteraciones de integración y %2 de Newton)</source>
        <translation>Computed steady state: found (%1 integration iterations and %2 Newton ones)</translation>
    </message>
    <message>
        <source>Estado estacionario calculado: no encontrado (%1 iteraciones de integración y %2 de Newton)</source>
        <translation>Computed steady state: not found (%1 integration iterations and %2 Newton ones)</translation>
    </message>
    <message>
        <source>Estado estacionario calculado: encontrado</source>
        <translation>Computed steady state: found</translation>
    </message>
    <message>
        <source>Estado estacionario calculado: no encontrado</source>
        <translation>Computed steady state: not found</translation>
    </message>
    <message>
        <source>Autovalores del jacobiano:</source>
        <translation>Eigenvalues of the Jacobian:</translation>
    </message>
</context>
<context>
    <name>InformeOfertaDemanda</name>
    <message>
        <source>%1 espera un número (con punto decimal), no &quot;%2&quot;</source>
        <translation>%1 expects a number (with a decimal point), not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Oferta y demanda de %1 (oferta: etapa %2; demanda: etapa %3)</source>
        <translation>Supply and demand of %1 (supply: step %2; demand: step %3)</translation>
    </message>
    <message>
        <source>Oferta y demanda de %1 (oferta: etapa %2; demanda: etapas %3 a %4)</source>
        <translation>Supply and demand of %1 (supply: step %2; demand: steps %3 to %4)</translation>
    </message>
    <message>
        <source>Oferta y demanda de %1 (oferta: etapas 1 a %2; demanda: etapa %3)</source>
        <translation>Supply and demand of %1 (supply: steps 1 to %2; demand: step %3)</translation>
    </message>
    <message>
        <source>Oferta y demanda de %1 (oferta: etapas 1 a %2; demanda: etapas %3 a %4)</source>
        <translation>Supply and demand of %1 (supply: steps 1 to %2; demand: steps %3 to %4)</translation>
    </message>
    <message>
        <source>sin estado estacionario</source>
        <translation>no steady state</translation>
    </message>
    <message>
        <source>Oferta</source>
        <translation>Supply</translation>
    </message>
    <message>
        <source>Demanda</source>
        <translation>Demand</translation>
    </message>
    <message>
        <source>Puntos sin estado estacionario en alguna curva: %1</source>
        <translation>Points without a steady state on some curve: %1</translation>
    </message>
    <message>
        <source>Enzima de la etapa %1 × %2: cruce en [%3] = %4, J = %5</source>
        <translation>Enzyme of step %1 × %2: crossing at [%3] = %4, J = %5</translation>
    </message>
    <message>
        <source>Enzima de la etapa %1 × %2: sin estado estacionario: %3</source>
        <translation>Enzyme of step %1 × %2: no steady state: %3</translation>
    </message>
    <message>
        <source>--vary va con --supply-demand</source>
        <translation>--vary goes with --supply-demand</translation>
    </message>
    <message>
        <source>--factors va con --vary</source>
        <translation>--factors goes with --vary</translation>
    </message>
    <message>
        <source>--supply-demand y --scan no van juntos: los dos usan --from, --to y --points</source>
        <translation>--supply-demand and --scan do not go together: both use --from, --to and --points</translation>
    </message>
    <message>
        <source>--supply-demand y --titrate no van juntos: los dos usan --from, --to y --points</source>
        <translation>--supply-demand and --titrate do not go together: both use --from, --to and --points</translation>
    </message>
    <message>
        <source>--supply-demand va con --steady-state</source>
        <translation>--supply-demand goes with --steady-state</translation>
    </message>
    <message>
        <source>--supply-demand espera la letra de un intermedio (de B a %1), no &quot;%2&quot;</source>
        <translation>--supply-demand expects the letter of an intermediate (from B to %1), not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--points espera un entero de 2 a %1, no &quot;%2&quot;</source>
        <translation>--points expects a whole number from 2 to %1, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--from debe ser positivo en escala logarítmica (con --linear admite 0), no &quot;%1&quot;</source>
        <translation>--from must be positive on a logarithmic scale (with --linear it may be 0), not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--from no puede ser negativo, no &quot;%1&quot;</source>
        <translation>--from cannot be negative, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--to debe ser positivo, no &quot;%1&quot;</source>
        <translation>--to must be positive, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--to debe ser mayor que --from (%1 no lo es)</source>
        <translation>--to must be greater than --from (%1 is not)</translation>
    </message>
    <message>
        <source>--vary espera una etapa de 1 a %1, no &quot;%2&quot;</source>
        <translation>--vary expects a step from 1 to %1, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>--factors espera factores positivos separados por comas (0.5,2), y &quot;%1&quot; no lo es</source>
        <translation>--factors expects positive factors separated by commas (0.5,2), and &quot;%1&quot; is not one</translation>
    </message>
    <message>
        <source>--factors admite como mucho %1 factores</source>
        <translation>--factors takes at most %1 factors</translation>
    </message>
    <message>
        <source>Escala lineal, %1 puntos de [%2] = %3 a %4, con %2 fija en cada uno y el resto de la ruta en su estado estacionario</source>
        <translation>Linear scale, %1 points from [%2] = %3 to %4, with %2 fixed at each one and the rest of the pathway at its steady state</translation>
    </message>
    <message>
        <source>Escala logarítmica, %1 puntos de [%2] = %3 a %4, con %2 fija en cada uno y el resto de la ruta en su estado estacionario</source>
        <translation>Logarithmic scale, %1 points from [%2] = %3 to %4, with %2 fixed at each one and the rest of the pathway at its steady state</translation>
    </message>
    <message>
        <source>Estado estacionario de la ruta: [%1] = %2, J = %3 (el cruce de las curvas)</source>
        <translation>Steady state of the pathway: [%1] = %2, J = %3 (where the curves cross)</translation>
    </message>
    <message>
        <source>Sin estado estacionario: %1</source>
        <translation>No steady state: %1</translation>
    </message>
    <message>
        <source>Las curvas se calculan igual, sin cruce.</source>
        <translation>The curves are computed all the same, without a crossing.</translation>
    </message>
    <message>
        <source>Elasticidades de bloque (de las elasticidades de cada etapa en el estado estacionario): ε_oferta = %1, ε_demanda = %2</source>
        <translation>Block elasticities (from the elasticities of each step at the steady state): ε_supply = %1, ε_demand = %2</translation>
    </message>
    <message>
        <source>Elasticidades de bloque: %1 (%2)</source>
        <translation>Block elasticities: %1 (%2)</translation>
    </message>
    <message>
        <source>Coeficiente de bloque</source>
        <translation>Block coefficient</translation>
    </message>
    <message>
        <source>Por la fórmula</source>
        <translation>By the formula</translation>
    </message>
    <message>
        <source>Desde la ruta</source>
        <translation>From the pathway</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>C^J oferta</source>
        <translation>C^J supply</translation>
    </message>
    <message>
        <source>C^J demanda</source>
        <translation>C^J demand</translation>
    </message>
    <message>
        <source>C^X oferta</source>
        <translation>C^X supply</translation>
    </message>
    <message>
        <source>C^X demanda</source>
        <translation>C^X demand</translation>
    </message>
    <message>
        <source>(coinciden)</source>
        <translation>(they agree)</translation>
    </message>
    <message>
        <source>Por la fórmula: %1 (%2)</source>
        <translation>By the formula: %1 (%2)</translation>
    </message>
    <message>
        <source>Desde la ruta: %1 (%2)</source>
        <translation>From the pathway: %1 (%2)</translation>
    </message>
    <message>
        <source>Razón de desequilibrio ρ = Q/Keq en el estado estacionario</source>
        <translation>Disequilibrium ratio ρ = Q/Keq at the steady state</translation>
    </message>
</context>
<context>
    <name>Leyes</name>
    <message>
        <source>Michaelis-Menten (Reversible)</source>
        <translation>Michaelis-Menten (Reversible)</translation>
    </message>
    <message>
        <source>Michaelis-Menten (Irreversible)</source>
        <translation>Michaelis-Menten (Irreversible)</translation>
    </message>
    <message>
        <source>Activación alostérica (Irreversible)</source>
        <translation>Allosteric activation (Irreversible)</translation>
    </message>
    <message>
        <source>Flujo constante (Irreversible)</source>
        <translation>Constant flux (Irreversible)</translation>
    </message>
    <message>
        <source>Acción de masas (Irreversible)</source>
        <translation>Mass action (Irreversible)</translation>
    </message>
    <message>
        <source>Inhibición no comp. (Irreversible)</source>
        <translation>Non-comp. inhibition (Irreversible)</translation>
    </message>
    <message>
        <source>Inhibición comp. (Reversible)</source>
        <translation>Comp. inhibition (Reversible)</translation>
    </message>
    <message>
        <source>Inhibición no comp. (Reversible)</source>
        <translation>Non-comp. inhibition (Reversible)</translation>
    </message>
    <message>
        <source>Coop. Hill (Irreversible)</source>
        <translation>Hill coop. (Irreversible)</translation>
    </message>
    <message>
        <source>Inh. exceso sustrato (Irreversible)</source>
        <translation>Substrate excess inh. (Irreversible)</translation>
    </message>
    <message>
        <source>Inhibición comp. (Irreversible)</source>
        <translation>Comp. inhibition (Irreversible)</translation>
    </message>
    <message>
        <source>Inhibición alost. (Reversible)</source>
        <translation>Allosteric inh. (Reversible)</translation>
    </message>
</context>
<context>
    <name>LeyesVelocidad</name>
    <message>
        <source>su ley de velocidad no es ninguna de las doce</source>
        <translation>its rate law is none of the twelve</translation>
    </message>
    <message>
        <source>%1 es 0 y produce una división por cero</source>
        <translation>%1 is 0 and produces a division by zero</translation>
    </message>
    <message>
        <source>%1 es 0 y produce una operación no válida</source>
        <translation>%1 is 0 and produces an invalid operation</translation>
    </message>
    <message>
        <source>la concentración de %1 es negativa y nH no es entero, lo que produce una división por cero</source>
        <translation>the concentration of %1 is negative and nH is not a whole number, which produces a division by zero</translation>
    </message>
    <message>
        <source>la concentración de %1 es negativa y nH no es entero, lo que produce una operación no válida</source>
        <translation>the concentration of %1 is negative and nH is not a whole number, which produces an invalid operation</translation>
    </message>
    <message>
        <source>la concentración de %1 es negativa y nH no es entero, lo que produce un número demasiado grande</source>
        <translation>the concentration of %1 is negative and nH is not a whole number, which produces a number that is too large</translation>
    </message>
    <message>
        <source>S0,5 es negativo y nH no es entero, lo que produce una división por cero</source>
        <translation>S0.5 is negative and nH is not a whole number, which produces a division by zero</translation>
    </message>
    <message>
        <source>S0,5 es negativo y nH no es entero, lo que produce una operación no válida</source>
        <translation>S0.5 is negative and nH is not a whole number, which produces an invalid operation</translation>
    </message>
    <message>
        <source>S0,5 es negativo y nH no es entero, lo que produce un número demasiado grande</source>
        <translation>S0.5 is negative and nH is not a whole number, which produces a number that is too large</translation>
    </message>
    <message>
        <source>la concentración de %1 es 0 y nH es negativo, lo que produce una división por cero</source>
        <translation>the concentration of %1 is 0 and nH is negative, which produces a division by zero</translation>
    </message>
    <message>
        <source>la concentración de %1 es 0 y nH es negativo, lo que produce una operación no válida</source>
        <translation>the concentration of %1 is 0 and nH is negative, which produces an invalid operation</translation>
    </message>
    <message>
        <source>la concentración de %1 es 0 y nH es negativo, lo que produce un número demasiado grande</source>
        <translation>the concentration of %1 is 0 and nH is negative, which produces a number that is too large</translation>
    </message>
    <message>
        <source>S0,5 es 0 y nH es negativo, lo que produce una división por cero</source>
        <translation>S0.5 is 0 and nH is negative, which produces a division by zero</translation>
    </message>
    <message>
        <source>S0,5 es 0 y nH es negativo, lo que produce una operación no válida</source>
        <translation>S0.5 is 0 and nH is negative, which produces an invalid operation</translation>
    </message>
    <message>
        <source>S0,5 es 0 y nH es negativo, lo que produce un número demasiado grande</source>
        <translation>S0.5 is 0 and nH is negative, which produces a number that is too large</translation>
    </message>
    <message>
        <source>la concentración de %1 entre Ki es negativa y nH no es entero, lo que produce una división por cero</source>
        <translation>the concentration of %1 divided by Ki is negative and nH is not a whole number, which produces a division by zero</translation>
    </message>
    <message>
        <source>la concentración de %1 entre Ki es negativa y nH no es entero, lo que produce una operación no válida</source>
        <translation>the concentration of %1 divided by Ki is negative and nH is not a whole number, which produces an invalid operation</translation>
    </message>
    <message>
        <source>la concentración de %1 entre Ki es negativa y nH no es entero, lo que produce un número demasiado grande</source>
        <translation>the concentration of %1 divided by Ki is negative and nH is not a whole number, which produces a number that is too large</translation>
    </message>
    <message>
        <source>Km -&gt; más la concentración de %1 es 0 y produce una división por cero</source>
        <translation>Km -&gt; plus the concentration of %1 is 0 and produces a division by zero</translation>
    </message>
    <message>
        <source>Km -&gt; más la concentración de %1 es 0 y produce una operación no válida</source>
        <translation>Km -&gt; plus the concentration of %1 is 0 and produces an invalid operation</translation>
    </message>
    <message>
        <source>Km -&gt; más la concentración de %1 es 0 y produce un número demasiado grande</source>
        <translation>Km -&gt; plus the concentration of %1 is 0 and produces a number that is too large</translation>
    </message>
    <message>
        <source>sus valores producen un número demasiado grande</source>
        <translation>its values produce a number that is too large</translation>
    </message>
    <message>
        <source>el denominador de su ley es 0 y produce una división por cero</source>
        <translation>the denominator of its law is 0 and produces a division by zero</translation>
    </message>
    <message>
        <source>el denominador de su ley es 0 y produce una operación no válida</source>
        <translation>the denominator of its law is 0 and produces an invalid operation</translation>
    </message>
    <message>
        <source>La etapa %1 no tiene una ley de velocidad válida.</source>
        <translation>Step %1 does not have a valid rate law.</translation>
    </message>
    <message>
        <source>El efector de la etapa %1 no es un metabolito de la ruta.</source>
        <translation>The effector of step %1 is not a metabolite of the pathway.</translation>
    </message>
</context>
<context>
    <name>Lote</name>
    <message>
        <source>%1 espera un entero de %2 a %3, no &quot;%4&quot;</source>
        <translation>%1 expects a whole number from %2 to %3, not &quot;%4&quot;</translation>
    </message>
    <message>
        <source>%1 espera un número positivo, no &quot;%2&quot;</source>
        <translation>%1 expects a positive number, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 necesita un valor</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>opción desconocida %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>sobra el argumento &quot;%1&quot;: solo se admite un modelo</source>
        <translation>one argument too many, &quot;%1&quot;: only one model is accepted</translation>
    </message>
    <message>
        <source>falta el modelo</source>
        <translation>the model is missing</translation>
    </message>
    <message>
        <source>--until-steady va con --iterations</source>
        <translation>--until-steady goes with --iterations</translation>
    </message>
    <message>
        <source>--trace va con --iterations</source>
        <translation>--trace goes with --iterations</translation>
    </message>
    <message>
        <source>--every va con --trace</source>
        <translation>--every goes with --trace</translation>
    </message>
    <message>
        <source>--theorems va con --mca</source>
        <translation>--theorems goes with --mca</translation>
    </message>
    <message>
        <source>--perturb y --factor van juntos</source>
        <translation>--perturb and --factor go together</translation>
    </message>
    <message>
        <source>--perturb va con --steady-state</source>
        <translation>--perturb goes with --steady-state</translation>
    </message>
    <message>
        <source>--titrate necesita --from, --to y --points</source>
        <translation>--titrate needs --from, --to and --points</translation>
    </message>
    <message>
        <source>--from, --to y --points van con --titrate, --scan o --supply-demand</source>
        <translation>--from, --to and --points go with --titrate, --scan or --supply-demand</translation>
    </message>
    <message>
        <source>--titrate va con --steady-state</source>
        <translation>--titrate goes with --steady-state</translation>
    </message>
    <message>
        <source>--save-as escribe un .lin, un .json, un .xml o un .sbml, no &quot;%1&quot;</source>
        <translation>--save-as writes a .lin, a .json, a .xml or a .sbml, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 (iteración %2, etapa %3)</source>
        <translation>%1 (iteration %2, step %3)</translation>
    </message>
    <message>
        <source>%1 (iteración %2)</source>
        <translation>%1 (iteration %2)</translation>
    </message>
    <message>
        <source>%1 (simulación, etapa %2)</source>
        <translation>%1 (simulation, step %2)</translation>
    </message>
    <message>
        <source>%1 (simulación)</source>
        <translation>%1 (simulation)</translation>
    </message>
    <message>
        <source>%1 (estado estacionario, etapa %2)</source>
        <translation>%1 (steady state, step %2)</translation>
    </message>
    <message>
        <source>%1 (estado estacionario)</source>
        <translation>%1 (steady state)</translation>
    </message>
    <message>
        <source>%1 (coeficientes de elasticidad, etapa %2)</source>
        <translation>%1 (elasticity coefficients, step %2)</translation>
    </message>
    <message>
        <source>%1 (coeficientes de elasticidad)</source>
        <translation>%1 (elasticity coefficients)</translation>
    </message>
    <message>
        <source>No se puede escribir la traza &quot;%1&quot;.</source>
        <translation>The trace &quot;%1&quot; cannot be written.</translation>
    </message>
    <message>
        <source>aviso: %1</source>
        <translation>warning: %1</translation>
    </message>
    <message>
        <source>Modelo: %1 (1 etapa)</source>
        <translation>Model: %1 (1 step)</translation>
    </message>
    <message>
        <source>Modelo: %1 (%2 etapas)</source>
        <translation>Model: %1 (%2 steps)</translation>
    </message>
    <message>
        <source>%1  %2, efector %3</source>
        <translation>%1  %2, effector %3</translation>
    </message>
    <message>
        <source>Iteraciones hechas: %1 (0 a %2)</source>
        <translation>Iterations done: %1 (0 to %2)</translation>
    </message>
    <message>
        <source>Iteraciones hechas: %1</source>
        <translation>Iterations done: %1</translation>
    </message>
    <message>
        <source>Tiempo simulado: %1</source>
        <translation>Simulated time: %1</translation>
    </message>
    <message>
        <source>Estado estacionario: sí (alcanzado en la iteración %1)</source>
        <translation>Steady state: yes (reached at iteration %1)</translation>
    </message>
    <message>
        <source>Estado estacionario: no (alcanzado en la iteración %1)</source>
        <translation>Steady state: no (reached at iteration %1)</translation>
    </message>
    <message>
        <source>Estado estacionario: sí</source>
        <translation>Steady state: yes</translation>
    </message>
    <message>
        <source>Estado estacionario: no</source>
        <translation>Steady state: no</translation>
    </message>
    <message>
        <source>Concentraciones:</source>
        <translation>Concentrations:</translation>
    </message>
    <message>
        <source>(fija)</source>
        <translation>(fixed)</translation>
    </message>
    <message>
        <source>Reacción</source>
        <translation>Reaction</translation>
    </message>
    <message>
        <source>Vde (-&gt;)</source>
        <translation>Vf (-&gt;)</translation>
    </message>
    <message>
        <source>Viz (&lt;-)</source>
        <translation>Vr (&lt;-)</translation>
    </message>
    <message>
        <source>Flujo neto (-&gt;)</source>
        <translation>Net flux (-&gt;)</translation>
    </message>
    <message>
        <source>Sin estado estacionario no se calculan los coeficientes.</source>
        <translation>Without a steady state the coefficients are not computed.</translation>
    </message>
    <message>
        <source>Coeficientes de elasticidad</source>
        <translation>Elasticity coefficients</translation>
    </message>
    <message>
        <source>Del reactivo</source>
        <translation>Of reactant</translation>
    </message>
    <message>
        <source>Sobre la etapa</source>
        <translation>On step</translation>
    </message>
    <message>
        <source>Coef. elasticidad</source>
        <translation>Elasticity coef.</translation>
    </message>
    <message>
        <source>Coeficientes de control de flujo</source>
        <translation>Flux control coefficients</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>De la enzima</source>
        <translation>Of the enzyme</translation>
    </message>
    <message>
        <source>Coef. de control</source>
        <translation>Control coef.</translation>
    </message>
    <message>
        <source>Coeficientes de control de concentración</source>
        <translation>Concentration control coefficients</translation>
    </message>
    <message>
        <source>Coef. de control de conc.</source>
        <translation>Conc. control coef.</translation>
    </message>
    <message>
        <source>%d/%m/%Y %H:%M</source>
        <translation>%Y-%m-%d %H:%M</translation>
    </message>
    <message>
        <source>sin estado estacionario no se calculan los coeficientes.</source>
        <translation>without a steady state the coefficients are not computed.</translation>
    </message>
    <message>
        <source>la etapa %1 no existe: el modelo tiene 1 etapa</source>
        <translation>step %1 does not exist: the model has 1 step</translation>
    </message>
    <message>
        <source>la etapa %1 no existe: el modelo tiene %2 etapas</source>
        <translation>step %1 does not exist: the model has %2 steps</translation>
    </message>
    <message>
        <source>Uso: velunor-batch [--iterations K [--until-steady]] [--steady-state] [--mca] [--json]
                   [--trace ARCHIVO.csv [--every M]] [--save-as SALIDA]
                   [--export-sbml SALIDA.xml] [--theorems]
                   [--perturb ETAPA --factor F] [--titrate ETAPA --from F1 --to F2
                   --points P] [--scan ETAPA:PARAM --from A --to B --points P
                   [--linear] [--scan2 ETAPA:PARAM --from2 A --to2 B --points2 Q
                   [--linear2]] [--csv ARCHIVO.csv]] [--response]
                   [--supply-demand METAB [--from A] [--to B] [--points P] [--linear]
                   [--vary ETAPA [--factors F1,F2,...]]] [--report INFORME.html]
                   [--lang es|en] MODELO

  MODELO            un archivo de modelo (.lin), un modelo JSON o un documento SBML,
                    reconocido por su contenido
  --version         muestra la versión y termina
  --lang es|en      el idioma de los mensajes y del informe (es: español, en: inglés); sin
                    él, el del entorno (LANGUAGE, LC_ALL, LC_MESSAGES, LANG)
  --iterations K    simula las iteraciones 0 a K (0 &lt;= K &lt;= 2140000000) desde las
                    concentraciones actuales del modelo
  --until-steady    se detiene en la primera iteración en estado estacionario
  --steady-state    calcula el estado estacionario desde las concentraciones del modelo
                    (tras la simulación, si la hay); si existe, pasa a ser el estado final
  --mca             coeficientes de elasticidad y de control al final (con
                    --steady-state, en el estado estacionario, si existe)
  --theorems        comprueba los teoremas de sumación y de conectividad con los
                    coeficientes (con --mca)
  --perturb ETAPA   multiplica la enzima de la etapa (desde 1) por el factor de --factor
                    y resuelve de nuevo el estado estacionario (con --steady-state)
  --factor F        el factor de --perturb (positivo)
  --titrate ETAPA   estados estacionarios con la enzima de la etapa multiplicada por P
                    factores en progresión geométrica de F1 a F2 (--from, --to,
                    --points; con --steady-state), y por 1 si no está entre ellos
  --scan ETAPA:PARAM
                    estados estacionarios con un parámetro de la etapa (desde 1:
                    Vmd, Kmd, Vmi, Kmi, Keq, Ki, Ka, L, nH, o enzima como factor) o la
                    concentración de un metabolito fijo (X:A) en P valores de A a B
                    (--from, --to, --points; con --steady-state), en escala logarítmica
                    o, con --linear, lineal; con --mca, también los coeficientes de
                    control de cada punto
  --scan2 ETAPA:PARAM
                    un segundo parámetro (--from2, --to2, --points2, --linear2): una
                    rejilla de P × Q puntos
  --csv ARCHIVO     el barrido en CSV, con punto decimal
  --response        coeficientes de respuesta del flujo y de las concentraciones a cada
                    parámetro en el estado estacionario (con --steady-state)
  --supply-demand METAB
                    oferta y demanda del intermedio METAB (su letra, de B a la penúltima;
                    con --steady-state): METAB fijo en cada valor de [METAB] (--from,
                    --to: de [METAB]/100 a 100·[METAB] en el estado estacionario si no se
                    dan; --points: 100; --linear), el flujo de la etapa que lo produce y el
                    de la que lo consume; el cruce, las elasticidades y los coeficientes
                    de control de los dos bloques
  --vary ETAPA      las mismas curvas con la enzima de la etapa (desde 1) multiplicada
                    por cada factor de --factors (0.5,2 si no se da)
  --json            escribe un objeto JSON en lugar del informe
  --trace ARCHIVO   CSV con iteración, tiempo, concentraciones y flujos netos
  --every M         una fila de cada M iteraciones (y siempre la última)
  --save-as SALIDA  guarda el modelo final en el formato de la extensión de SALIDA:
                    .lin, .json, o .xml o .sbml (SBML); si el formato no guarda algún
                    valor (el .lin no guarda nH), lo guarda igual y avisa en la salida
                    de errores de cada valor que se pierde
  --export-sbml SALIDA
                    exporta el modelo final a SBML (nivel 3, versión 2) con sus
                    concentraciones iniciales
  --report INFORME.html
                    escribe el informe de la práctica como página HTML: las etapas, los
                    metabolitos y lo que pidan las demás opciones (la simulación con su
                    evolución, el estado estacionario, los flujos, los coeficientes y los
                    teoremas, la titulación, los barridos, la oferta y la demanda); entero
                    o nada

Salida: 0 bien; 1 modelo ilegible (o resultado que no se puede escribir); 2 uso
incorrecto; 3 error numérico.
</source>
        <translation>Usage: velunor-batch [--iterations K [--until-steady]] [--steady-state] [--mca] [--json]
                     [--trace FILE.csv [--every M]] [--save-as OUTPUT]
                     [--export-sbml OUTPUT.xml] [--theorems]
                     [--perturb STEP --factor F] [--titrate STEP --from F1 --to F2
                     --points P] [--scan STEP:PARAM --from A --to B --points P
                     [--linear] [--scan2 STEP:PARAM --from2 A --to2 B --points2 Q
                     [--linear2]] [--csv FILE.csv]] [--response]
                     [--supply-demand METAB [--from A] [--to B] [--points P] [--linear]
                     [--vary STEP [--factors F1,F2,...]]] [--report REPORT.html]
                     [--lang es|en] MODEL

  MODEL             a model file (.lin), a JSON model or an SBML document, recognised
                    by its content
  --version         prints the version and ends
  --lang es|en      the language of the messages and the report (es: Spanish, en:
                    English); without it, the environment&apos;s (LANGUAGE, LC_ALL,
                    LC_MESSAGES, LANG)
  --iterations K    simulates iterations 0 to K (0 &lt;= K &lt;= 2140000000) from the model&apos;s
                    current concentrations
  --until-steady    stops at the first iteration at a steady state
  --steady-state    computes the steady state from the model&apos;s concentrations (after
                    the simulation, if there is one); if it exists, it becomes the
                    final state
  --mca             elasticity and control coefficients at the end (with
                    --steady-state, at the steady state, if it exists)
  --theorems        checks the summation and connectivity theorems with the
                    coefficients (with --mca)
  --perturb STEP    multiplies the enzyme of the step (from 1) by the factor of
                    --factor and solves the steady state again (with --steady-state)
  --factor F        the factor of --perturb (positive)
  --titrate STEP    steady states with the enzyme of the step multiplied by P factors
                    in geometric progression from F1 to F2 (--from, --to, --points;
                    with --steady-state), and by 1 if it is not among them
  --scan STEP:PARAM
                    steady states with a parameter of the step (from 1: Vmd, Kmd,
                    Vmi, Kmi, Keq, Ki, Ka, L, nH, or enzima for the enzyme as a
                    factor) or the concentration of a fixed metabolite (X:A) at P
                    values from A to B (--from, --to, --points; with --steady-state),
                    on a logarithmic scale or, with --linear, a linear one; with
                    --mca, also the control coefficients of each point
  --scan2 STEP:PARAM
                    a second parameter (--from2, --to2, --points2, --linear2): a grid
                    of P × Q points
  --csv FILE        the scan as CSV, with a decimal point
  --response        response coefficients of the flux and of the concentrations to
                    each parameter at the steady state (with --steady-state)
  --supply-demand METAB
                    supply and demand of the intermediate METAB (its letter, from B
                    to the last but one; with --steady-state): METAB fixed at each
                    value of [METAB] (--from, --to: from [METAB]/100 to 100·[METAB]
                    at the steady state if not given; --points: 100; --linear), the
                    flux of the step that makes it and that of the step that uses
                    it; the crossing, the elasticities and the control coefficients
                    of the two blocks
  --vary STEP       the same curves with the enzyme of the step (from 1) multiplied by
                    each factor of --factors (0.5,2 if not given)
  --json            writes a JSON object instead of the report
  --trace FILE      CSV with iteration, time, concentrations and net fluxes
  --every M         one row every M iterations (and always the last one)
  --save-as OUTPUT  saves the final model in the format of the extension of OUTPUT:
                    .lin, .json, or .xml or .sbml (SBML); if the format does not keep
                    some value (the .lin does not keep nH), it saves it all the same
                    and warns on the error output of each value that is lost
  --export-sbml OUTPUT
                    exports the final model to SBML (level 3, version 2) with its
                    initial concentrations
  --report REPORT.html
                    writes the practical&apos;s report as an HTML page: the steps, the
                    metabolites and whatever the other options ask for (the
                    simulation with its time course, the steady state, the fluxes,
                    the coefficients and the theorems, the titration, the scans,
                    supply and demand); whole or nothing

Exit status: 0 fine; 1 unreadable model (or a result that cannot be written); 2 wrong
usage; 3 numerical error.
</translation>
    </message>
</context>
<context>
    <name>Modelo</name>
    <message>
        <source>la etapa %1 tiene %2 = %3</source>
        <translation>step %1 has %2 = %3</translation>
    </message>
    <message>
        <source>el metabolito %1 tiene %2 = %3</source>
        <translation>metabolite %1 has %2 = %3</translation>
    </message>
    <message>
        <source>Vmax -&gt; es 0 y produce una división por cero</source>
        <translation>Vmax -&gt; is 0 and produces a division by zero</translation>
    </message>
    <message>
        <source>Vmax -&gt; es 0 y produce un número demasiado grande</source>
        <translation>Vmax -&gt; is 0 and produces a number that is too large</translation>
    </message>
    <message>
        <source>Vmax -&gt; es 0 y produce una operación no válida</source>
        <translation>Vmax -&gt; is 0 and produces an invalid operation</translation>
    </message>
    <message>
        <source>Km -&gt;, Keq y Vmax &lt;- producen una división por cero</source>
        <translation>Km -&gt;, Keq and Vmax &lt;- produce a division by zero</translation>
    </message>
    <message>
        <source>Km -&gt;, Keq y Vmax &lt;- producen un número demasiado grande</source>
        <translation>Km -&gt;, Keq and Vmax &lt;- produce a number that is too large</translation>
    </message>
    <message>
        <source>Km -&gt;, Keq y Vmax &lt;- producen una operación no válida</source>
        <translation>Km -&gt;, Keq and Vmax &lt;- produce an invalid operation</translation>
    </message>
    <message>
        <source>La etapa %1 no se puede evaluar: %2.</source>
        <translation>Step %1 cannot be evaluated: %2.</translation>
    </message>
    <message>
        <source>Km &lt;- no se puede calcular: %1.</source>
        <translation>Km &lt;- cannot be calculated: %1.</translation>
    </message>
</context>
<context>
    <name>ModeloJson</name>
    <message>
        <source>%1 no es un modelo de Velunor.</source>
        <translation>%1 is not a Velunor model.</translation>
    </message>
    <message>
        <source>%1 tiene en la etapa %2 un dato que Velunor no puede usar.</source>
        <translation>%1 has data in step %2 that Velunor cannot use.</translation>
    </message>
    <message>
        <source>%1 tiene en el metabolito %2 un dato que Velunor no puede usar.</source>
        <translation>%1 has data in metabolite %2 that Velunor cannot use.</translation>
    </message>
    <message>
        <source>clave desconocida &quot;%1&quot;</source>
        <translation>unknown key &quot;%1&quot;</translation>
    </message>
    <message>
        <source>se esperaba un objeto</source>
        <translation>an object was expected</translation>
    </message>
    <message>
        <source>no es un número</source>
        <translation>not a number</translation>
    </message>
    <message>
        <source>no es un número finito</source>
        <translation>not a finite number</translation>
    </message>
    <message>
        <source>no es un texto</source>
        <translation>not a text</translation>
    </message>
    <message>
        <source>no es un JSON válido (%1)</source>
        <translation>not valid JSON (%1)</translation>
    </message>
    <message>
        <source>%1 no es un documento JSON válido (línea %2).</source>
        <translation>%1 is not a valid JSON document (line %2).</translation>
    </message>
    <message>
        <source>%1 no es un documento JSON válido.</source>
        <translation>%1 is not a valid JSON document.</translation>
    </message>
    <message>
        <source>el modelo</source>
        <translation>the model</translation>
    </message>
    <message>
        <source>se esperaba &quot;velunor-model&quot;</source>
        <translation>&quot;velunor-model&quot; was expected</translation>
    </message>
    <message>
        <source>%1 es de una versión del formato de modelos de Velunor que este programa no conoce.</source>
        <translation>%1 is from a version of the Velunor model format that this program does not know.</translation>
    </message>
    <message>
        <source>se esperaba la versión 1</source>
        <translation>version 1 was expected</translation>
    </message>
    <message>
        <source>%1 no tiene la lista de etapas de la ruta.</source>
        <translation>%1 does not have the list of the pathway&apos;s steps.</translation>
    </message>
    <message>
        <source>se esperaba una lista de etapas</source>
        <translation>a list of steps was expected</translation>
    </message>
    <message>
        <source>%1 no tiene la lista de metabolitos de la ruta.</source>
        <translation>%1 does not have the list of the pathway&apos;s metabolites.</translation>
    </message>
    <message>
        <source>se esperaba una lista de metabolitos</source>
        <translation>a list of metabolites was expected</translation>
    </message>
    <message>
        <source>%1 no tiene ninguna etapa.</source>
        <translation>%1 has no steps.</translation>
    </message>
    <message>
        <source>%1 tiene %2 etapas y una ruta de Velunor tiene de 1 a %3.</source>
        <translation>%1 has %2 steps and a Velunor pathway has 1 to %3.</translation>
    </message>
    <message>
        <source>una ruta tiene de 1 a %1 etapas, no %2</source>
        <translation>a pathway has 1 to %1 steps, not %2</translation>
    </message>
    <message>
        <source>%1 tiene %2 metabolitos y una ruta de %3 etapa tiene %4.</source>
        <translation>%1 has %2 metabolites and a %3-step pathway has %4.</translation>
    </message>
    <message>
        <source>%1 tiene %2 metabolitos y una ruta de %3 etapas tiene %4.</source>
        <translation>%1 has %2 metabolites and a %3-step pathway has %4.</translation>
    </message>
    <message>
        <source>una ruta de %1 etapas tiene %2 metabolitos, no %3</source>
        <translation>a %1-step pathway has %2 metabolites, not %3</translation>
    </message>
    <message>
        <source>%1 no dice la ley de velocidad de la etapa %2.</source>
        <translation>%1 does not give the rate law of step %2.</translation>
    </message>
    <message>
        <source>%1 tiene en la etapa %2 una ley de velocidad que Velunor no conoce («%3»).</source>
        <translation>%1 has a rate law in step %2 that Velunor does not know (&apos;%3&apos;).</translation>
    </message>
    <message>
        <source>falta la ley de velocidad</source>
        <translation>the rate law is missing</translation>
    </message>
    <message>
        <source>ley de velocidad desconocida &quot;%1&quot;</source>
        <translation>unknown rate law &quot;%1&quot;</translation>
    </message>
    <message>
        <source>la etiqueta tiene un carácter nulo</source>
        <translation>the label has a null character</translation>
    </message>
    <message>
        <source>la ley &quot;%1&quot; no tiene efector</source>
        <translation>the law &quot;%1&quot; has no effector</translation>
    </message>
    <message>
        <source>&quot;%1&quot; no es un metabolito de la ruta (A a %2)</source>
        <translation>&quot;%1&quot; is not a metabolite of the pathway (A to %2)</translation>
    </message>
    <message>
        <source>esta ley se inhibe con su propio sustrato, %1</source>
        <translation>this law is inhibited by its own substrate, %1</translation>
    </message>
    <message>
        <source>%1 no dice la concentración inicial del metabolito %2.</source>
        <translation>%1 does not give the initial concentration of metabolite %2.</translation>
    </message>
    <message>
        <source>falta la concentración inicial</source>
        <translation>the initial concentration is missing</translation>
    </message>
    <message>
        <source>se esperaba true o false</source>
        <translation>true or false was expected</translation>
    </message>
    <message>
        <source>No hay ningún modelo que guardar.</source>
        <translation>There is no model to save.</translation>
    </message>
    <message>
        <source>No se puede guardar el modelo: la etapa %1 no tiene ley de velocidad.</source>
        <translation>The model cannot be saved: step %1 has no rate law.</translation>
    </message>
    <message>
        <source>No se puede guardar el modelo: la etapa %1 tiene una ley de velocidad desconocida: «%2».</source>
        <translation>The model cannot be saved: step %1 has an unknown rate law: &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>No se puede guardar el modelo: la etapa %1 no tiene efector elegido.</source>
        <translation>The model cannot be saved: step %1 has no effector chosen.</translation>
    </message>
    <message>
        <source>No se puede guardar el modelo: la etapa %1 tiene como efector el metabolito %2, que no existe.</source>
        <translation>The model cannot be saved: the effector of step %1 is metabolite %2, which does not exist.</translation>
    </message>
    <message>
        <source>No se puede guardar el modelo: la etiqueta de la etapa %1 tiene un carácter nulo.</source>
        <translation>The model cannot be saved: the label of step %1 has a null character.</translation>
    </message>
    <message>
        <source>No se puede guardar el modelo: %1, que no es un número.</source>
        <translation>The model cannot be saved: %1, which is not a number.</translation>
    </message>
</context>
<context>
    <name>ModeloSbml</name>
    <message>
        <source>El efector de la etapa %1 no es un metabolito de la ruta.</source>
        <translation>The effector of step %1 is not a metabolite of the pathway.</translation>
    </message>
    <message>
        <source>sin identificador</source>
        <translation>without an identifier</translation>
    </message>
    <message>
        <source>%1 no es un documento SBML válido (línea %2).</source>
        <translation>%1 is not a valid SBML document (line %2).</translation>
    </message>
    <message>
        <source>El archivo no es un XML bien formado (línea %1): %2.</source>
        <translation>The file is not well-formed XML (line %1): %2.</translation>
    </message>
    <message>
        <source>El archivo no es un SBML válido (línea %1): %2</source>
        <translation>The file is not valid SBML (line %1): %2</translation>
    </message>
    <message>
        <source>La reacción %1 no forma parte de una cadena lineal.</source>
        <translation>The reaction %1 is not part of a linear chain.</translation>
    </message>
    <message>
        <source>La reacción %1 tiene una estequiometría distinta de 1.</source>
        <translation>The reaction %1 has a stoichiometry other than 1.</translation>
    </message>
    <message>
        <source>El parámetro %1 de la reacción %2 no tiene valor.</source>
        <translation>The parameter %1 of the reaction %2 has no value.</translation>
    </message>
    <message>
        <source>El archivo no contiene ningún modelo SBML.</source>
        <translation>The file does not contain any SBML model.</translation>
    </message>
    <message>
        <source>%1 es un documento SBML sin ningún modelo.</source>
        <translation>%1 is an SBML document without any model.</translation>
    </message>
    <message>
        <source>Las funciones del modelo no se pueden sustituir en sus leyes cinéticas.</source>
        <translation>The model&apos;s functions cannot be substituted into its kinetic laws.</translation>
    </message>
    <message>
        <source>El modelo tiene reglas, que Velunor no admite.</source>
        <translation>The model has rules, which Velunor does not accept.</translation>
    </message>
    <message>
        <source>El modelo tiene eventos, que Velunor no admite.</source>
        <translation>The model has events, which Velunor does not accept.</translation>
    </message>
    <message>
        <source>El modelo tiene asignaciones iniciales, que Velunor no admite.</source>
        <translation>The model has initial assignments, which Velunor does not accept.</translation>
    </message>
    <message>
        <source>El modelo tiene %1 reacciones y una ruta tiene de 1 a %2 etapas.</source>
        <translation>The model has %1 reactions and a pathway has 1 to %2 steps.</translation>
    </message>
    <message>
        <source>La especie %1 no forma parte de la cadena lineal.</source>
        <translation>The species %1 is not part of the linear chain.</translation>
    </message>
    <message>
        <source>La especie %1 no está definida.</source>
        <translation>The species %1 is not defined.</translation>
    </message>
    <message>
        <source>El compartimento %1 de la especie %2 no tiene volumen 1.</source>
        <translation>The compartment %1 of the species %2 does not have volume 1.</translation>
    </message>
    <message>
        <source>La especie %1 no tiene concentración inicial.</source>
        <translation>The species %1 has no initial concentration.</translation>
    </message>
    <message>
        <source>La concentración inicial de la especie %1 no es un número finito.</source>
        <translation>The initial concentration of the species %1 is not a finite number.</translation>
    </message>
    <message>
        <source>La reacción %1 no tiene ley cinética.</source>
        <translation>The reaction %1 has no kinetic law.</translation>
    </message>
    <message>
        <source>La ley cinética de %1 no es una de las doce de Velunor.</source>
        <translation>The kinetic law of %1 is not one of Velunor&apos;s twelve.</translation>
    </message>
    <message>
        <source>El valor de %1 en la reacción %2 no es un número finito.</source>
        <translation>The value of %1 in the reaction %2 is not a finite number.</translation>
    </message>
    <message>
        <source>Un valor del modelo no es un número finito: %1.</source>
        <translation>A value of the model is not a finite number: %1.</translation>
    </message>
    <message>
        <source>No hay ningún modelo que exportar.</source>
        <translation>There is no model to export.</translation>
    </message>
    <message>
        <source>No se puede exportar el modelo: %1, que no es un número.</source>
        <translation>The model cannot be exported: %1, which is not a number.</translation>
    </message>
    <message>
        <source>La etapa %1 no tiene una ley de velocidad válida.</source>
        <translation>Step %1 does not have a valid rate law.</translation>
    </message>
    <message>
        <source>No se pudo escribir el documento SBML.</source>
        <translation>The SBML document could not be written.</translation>
    </message>
    <message>
        <source>El archivo es demasiado grande para un modelo SBML (más de %1 MB).</source>
        <translation>The file is too large for an SBML model (more than %1 MB).</translation>
    </message>
    <message>
        <source>%1 es demasiado grande para ser un modelo de Velunor.</source>
        <translation>%1 is too large to be a Velunor model.</translation>
    </message>
    <message>
        <source>El archivo no se puede leer como SBML.</source>
        <translation>The file cannot be read as SBML.</translation>
    </message>
    <message>
        <source>%1 no es un documento SBML válido.</source>
        <translation>%1 is not a valid SBML document.</translation>
    </message>
    <message>
        <source>%1 es un documento SBML, pero no una ruta que Velunor pueda abrir.</source>
        <translation>%1 is an SBML document, but not a pathway that Velunor can open.</translation>
    </message>
</context>
<context>
    <name>Modelos</name>
    <message>
        <source>No se puede crear una carpeta temporal: %1.</source>
        <translation>A temporary folder cannot be created: %1.</translation>
    </message>
    <message>
        <source>No se puede guardar el modelo: la etapa %1 no tiene ley de velocidad.</source>
        <translation>The model cannot be saved: step %1 has no rate law.</translation>
    </message>
    <message>
        <source>No se puede guardar el modelo como .lin: la etiqueta «%1» de la etapa %2 tiene letras que un archivo .lin no puede escribir.</source>
        <translation>The model cannot be saved as .lin: the label &apos;%1&apos; of step %2 has letters that a .lin file cannot keep.</translation>
    </message>
    <message>
        <source>el formato %1 no guarda el coeficiente de Hill: la etapa %2 pasa de %3 = %4 a %3 = %5</source>
        <translation>the %1 format does not keep the Hill coefficient: step %2 goes from %3 = %4 to %3 = %5</translation>
    </message>
    <message>
        <source>el formato %1 no guarda otro efector que el propio sustrato en la inhibición por exceso de sustrato: la etapa %2 pasa de %3 = %4 a %3 = %5</source>
        <translation>the %1 format keeps no effector other than the substrate itself in the substrate excess inhibition: step %2 goes from %3 = %4 to %3 = %5</translation>
    </message>
    <message>
        <source>el formato %1 no guarda el parámetro %3: la etapa %2 pasa de %3 = %4 a %3 = %5</source>
        <translation>the %1 format does not keep the parameter %3: step %2 goes from %3 = %4 to %3 = %5</translation>
    </message>
    <message>
        <source>el formato %1 no guarda los caracteres de control de la etiqueta de una etapa: la etapa %2 pasa de %3 = %4 a %3 = %5</source>
        <translation>the %1 format does not keep the control characters of a step&apos;s label: step %2 goes from %3 = %4 to %3 = %5</translation>
    </message>
    <message>
        <source>el formato %1 no guarda una etiqueta vacía: la etapa %2 pasa de %3 = %4 a %3 = %5</source>
        <translation>the %1 format does not keep an empty label: step %2 goes from %3 = %4 to %3 = %5</translation>
    </message>
    <message>
        <source>el formato %1 no guarda la etiqueta entera de una etapa: la etapa %2 pasa de %3 = %4 a %3 = %5</source>
        <translation>the %1 format does not keep the whole label of a step: step %2 goes from %3 = %4 to %3 = %5</translation>
    </message>
</context>
<context>
    <name>MotorSimulacion</name>
    <message>
        <source>El paso de tiempo no se puede calcular en la etapa %1: %2 vale %3 y su velocidad neta %4, lo que produce una división por cero.</source>
        <translation>The time step cannot be calculated at step %1: %2 is %3 and the step&apos;s net rate is %4, which produces a division by zero.</translation>
    </message>
    <message>
        <source>El paso de tiempo no se puede calcular en la etapa %1: %2 vale %3 y su velocidad neta %4, lo que produce un número demasiado grande.</source>
        <translation>The time step cannot be calculated at step %1: %2 is %3 and the step&apos;s net rate is %4, which produces a number that is too large.</translation>
    </message>
    <message>
        <source>El paso de tiempo no se puede calcular en la etapa %1: %2 vale %3 y su velocidad neta %4, lo que produce una operación no válida.</source>
        <translation>The time step cannot be calculated at step %1: %2 is %3 and the step&apos;s net rate is %4, which produces an invalid operation.</translation>
    </message>
    <message>
        <source>%1 se ha agotado: la etapa %2 pide más de lo que le llega.</source>
        <translation>%1 has run out: step %2 asks for more than it receives.</translation>
    </message>
    <message>
        <source>La etapa %1 no se puede evaluar: %2.</source>
        <translation>Step %1 cannot be evaluated: %2.</translation>
    </message>
    <message>
        <source>Las concentraciones de la iteración %1 no se pueden calcular: producen una división por cero.</source>
        <translation>The concentrations of iteration %1 cannot be calculated: they produce a division by zero.</translation>
    </message>
    <message>
        <source>Las concentraciones de la iteración %1 no se pueden calcular: producen un número demasiado grande.</source>
        <translation>The concentrations of iteration %1 cannot be calculated: they produce a number that is too large.</translation>
    </message>
    <message>
        <source>Las concentraciones de la iteración %1 no se pueden calcular: producen una operación no válida.</source>
        <translation>The concentrations of iteration %1 cannot be calculated: they produce an invalid operation.</translation>
    </message>
</context>
<context>
    <name>OfertaDemanda</name>
    <message>
        <source>el cálculo produce un número no finito</source>
        <translation>the computation produces a number that is not finite</translation>
    </message>
    <message>
        <source>el cálculo produce una división por cero</source>
        <translation>the computation produces a division by zero</translation>
    </message>
    <message>
        <source>el cálculo produce un número demasiado grande</source>
        <translation>the computation produces a number that is too large</translation>
    </message>
    <message>
        <source>el cálculo produce una operación no válida</source>
        <translation>the computation produces an invalid operation</translation>
    </message>
    <message>
        <source>El intervalo de [%1]: el final (%2) debe ser mayor que el principio (%3).</source>
        <translation>The interval of [%1]: the end (%2) must be greater than the start (%3).</translation>
    </message>
    <message>
        <source>El intervalo de [%1]: el final (%2, el que se toma si no se da) debe ser mayor que el principio (%3).</source>
        <translation>The interval of [%1]: the end (%2, the one taken when none is given) must be greater than the start (%3).</translation>
    </message>
    <message>
        <source>El intervalo de [%1]: el final (%2) debe ser mayor que el principio (%3, el que se toma si no se da).</source>
        <translation>The interval of [%1]: the end (%2) must be greater than the start (%3, the one taken when none is given).</translation>
    </message>
    <message>
        <source>El intervalo de [%1]: el final (%2, el que se toma si no se da) debe ser mayor que el principio (%3, el que se toma si no se da).</source>
        <translation>The interval of [%1]: the end (%2, the one taken when none is given) must be greater than the start (%3, the one taken when none is given).</translation>
    </message>
    <message>
        <source>Las velocidades no se pueden calcular: %1</source>
        <translation>The rates cannot be computed: %1</translation>
    </message>
    <message>
        <source>el flujo en el estado estacionario es 0, y una elasticidad de bloque es una razón de cambios relativos del flujo</source>
        <translation>the flux at the steady state is 0, and a block elasticity is a ratio of relative changes of the flux</translation>
    </message>
    <message>
        <source>la elasticidad de la etapa %1 a %2 está no definida: concentración 0</source>
        <translation>the elasticity of step %1 to %2 is not defined: concentration 0</translation>
    </message>
    <message>
        <source>la elasticidad de la etapa %1 a %2 está no definida: velocidad neta 0</source>
        <translation>the elasticity of step %1 to %2 is not defined: net rate 0</translation>
    </message>
    <message>
        <source>el sistema de los metabolitos libres no tiene solución única (su matriz no tiene inversa)</source>
        <translation>the system of the free metabolites has no unique solution (its matrix has no inverse)</translation>
    </message>
    <message>
        <source>las dos elasticidades son iguales: las curvas no se cortan con pendientes distintas y los coeficientes de bloque no están definidos</source>
        <translation>the two elasticities are equal: the curves do not cross with different slopes and the block coefficients are not defined</translation>
    </message>
    <message>
        <source>los coeficientes de control de flujo de la ruta no están definidos (su suma se aleja de 1)</source>
        <translation>the pathway&apos;s flux control coefficients are not defined (their sum is far from 1)</translation>
    </message>
    <message>
        <source>sin las elasticidades de bloque (%1)</source>
        <translation>without the block elasticities (%1)</translation>
    </message>
    <message>
        <source>La ruta tiene una sola etapa: no tiene ningún intermedio en el que separar la oferta de la demanda.</source>
        <translation>The pathway has a single step: it has no intermediate at which to split supply from demand.</translation>
    </message>
    <message>
        <source>La ruta no tiene ese metabolito (tiene de A a %1); los intermedios van de B a %2.</source>
        <translation>The pathway has no such metabolite (it has A to %1); the intermediates go from B to %2.</translation>
    </message>
    <message>
        <source>A es el sustrato inicial de la ruta, no un intermedio: no tiene una etapa que lo produzca; los intermedios van de B a %1.</source>
        <translation>A is the initial substrate of the pathway, not an intermediate: it has no step that produces it; the intermediates go from B to %1.</translation>
    </message>
    <message>
        <source>%1 es el producto final de la ruta, no un intermedio: no tiene una etapa que lo consuma; los intermedios van de B a %2.</source>
        <translation>%1 is the final product of the pathway, not an intermediate: it has no step that consumes it; the intermediates go from B to %2.</translation>
    </message>
    <message>
        <source>%1 es un metabolito fijo en el modelo: su concentración no la da el estado estacionario y no hay cruce que buscar. Quita la marca de fijo para verlo.</source>
        <translation>%1 is a fixed metabolite in the model: its concentration is not given by the steady state and there is no crossing to look for. Clear its fixed mark to see it.</translation>
    </message>
    <message>
        <source>El intervalo de [%1]: los extremos deben ser números finitos.</source>
        <translation>The interval of [%1]: the ends must be finite numbers.</translation>
    </message>
    <message>
        <source>El intervalo de [%1]: en escala logarítmica los extremos deben ser positivos (la lineal admite el 0).</source>
        <translation>The interval of [%1]: on a logarithmic scale the ends must be positive (the linear one accepts 0).</translation>
    </message>
    <message>
        <source>El intervalo de [%1]: las concentraciones no pueden ser negativas.</source>
        <translation>The interval of [%1]: the concentrations cannot be negative.</translation>
    </message>
    <message>
        <source>El intervalo de [%1]: el final debe ser mayor que el principio.</source>
        <translation>The interval of [%1]: the end must be greater than the start.</translation>
    </message>
    <message>
        <source>El intervalo de [%1]: el número de puntos debe estar entre 2 y %2.</source>
        <translation>The interval of [%1]: the number of points must be between 2 and %2.</translation>
    </message>
    <message>
        <source>Las familias varían la enzima de una etapa que no existe (%1): la ruta tiene %2 etapas.</source>
        <translation>The families vary the enzyme of a step that does not exist (%1): the pathway has %2 steps.</translation>
    </message>
    <message>
        <source>Las familias necesitan entre 1 y %1 factores de la enzima.</source>
        <translation>The families need between 1 and %1 enzyme factors.</translation>
    </message>
    <message>
        <source>El factor %1 de la enzima de la etapa %2 debe ser un número positivo.</source>
        <translation>The factor %1 of the enzyme of step %2 must be a positive number.</translation>
    </message>
    <message>
        <source>no hay estado estacionario: %1</source>
        <translation>there is no steady state: %1</translation>
    </message>
</context>
<context>
    <name>Pistas</name>
    <message>
        <source>Velocidad de la simulación: hacia la izquierda, más lenta (se ven todas las iteraciones); hacia la derecha, más rápida</source>
        <translation>Speed of the simulation: to the left, slower (every iteration is shown); to the right, faster</translation>
    </message>
    <message>
        <source>Km &lt;- no se escribe: se calcula con la relación de Haldane, Km&lt;- = Km-&gt; · Keq · Vmax&lt;- / Vmax-&gt;, al salir del grupo si se ha cambiado alguno de esos valores</source>
        <translation>Km &lt;- is not typed: it is computed from the Haldane relation, Km&lt;- = Km-&gt; · Keq · Vmax&lt;- / Vmax-&gt;, on leaving the group if one of those values changed</translation>
    </message>
    <message>
        <source>Vde: velocidad directa de cada etapa (S → P)</source>
        <translation>Vf: forward rate of each step (S → P)</translation>
    </message>
    <message>
        <source>Viz: velocidad inversa de cada etapa (P → S)</source>
        <translation>Vr: reverse rate of each step (P → S)</translation>
    </message>
    <message>
        <source>Flujo neto de cada etapa: Vde − Viz</source>
        <translation>Net flux of each step: Vf − Vr</translation>
    </message>
    <message>
        <source>Conc: concentración de cada metabolito (rojo)</source>
        <translation>Conc: concentration of each metabolite (red)</translation>
    </message>
    <message>
        <source>Arcos de los efectores: rojo, el metabolito inhibe la etapa; verde, la activa</source>
        <translation>Effector arcs: red, the metabolite inhibits the step; green, it activates it</translation>
    </message>
</context>
<context>
    <name>Respuesta</name>
    <message>
        <source>Sin estado estacionario no hay coeficientes de respuesta.</source>
        <translation>Without a steady state there are no response coefficients.</translation>
    </message>
    <message>
        <source>Los coeficientes de control tratan %1 y %2 como fijos y los intermedios como libres; con otros metabolitos fijos no describen la respuesta de la ruta.</source>
        <translation>The control coefficients treat %1 and %2 as fixed and the intermediates as free; with other metabolites fixed they do not describe the response of the pathway.</translation>
    </message>
    <message>
        <source>La matriz de elasticidades no tiene inversa.</source>
        <translation>The elasticity matrix has no inverse.</translation>
    </message>
    <message>
        <source>Los coeficientes de control del flujo no están definidos.</source>
        <translation>The flux control coefficients are not defined.</translation>
    </message>
</context>
<context>
    <name>TFCoefOK</name>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>No se calcularon los coeficientes de control: no hay teoremas que comprobar.</source>
        <translation>The control coefficients were not computed: there are no theorems to check.</translation>
    </message>
    <message>
        <source>Los coeficientes son &quot;No definido&quot;: %1; no hay teoremas que comprobar.</source>
        <translation>The coefficients are &quot;Undefined&quot;: %1; there are no theorems to check.</translation>
    </message>
    <message>
        <source>Los coeficientes son &quot;No definido&quot;: la matriz de elasticidades no tiene inversa (una etapa no responde a ningún metabolito), así que no hay teoremas que comprobar.</source>
        <translation>The coefficients are &quot;Undefined&quot;: the elasticity matrix has no inverse (a step responds to no metabolite), so there are no theorems to check.</translation>
    </message>
    <message>
        <source>Los coeficientes de control de flujo son &quot;No definido&quot;: su suma (%1) se aleja demasiado de 1, señal de que la ruta no tiene un flujo estacionario que controlar; no se comprueban sus teoremas.</source>
        <translation>The flux control coefficients are &quot;Undefined&quot;: their sum (%1) is too far from 1, a sign that the pathway has no steady flux to control; their theorems are not checked.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>la tabla de trabajo no está preparada.</source>
        <translation>the working table is not ready.</translation>
    </message>
</context>
<context>
    <name>Tabla</name>
    <message>
        <source>su columna «%1» no es de texto de %2 carácter</source>
        <translation>its column &apos;%1&apos; is not text %2 character long</translation>
    </message>
    <message>
        <source>su columna «%1» no es de texto de %2 caracteres</source>
        <translation>its column &apos;%1&apos; is not text %2 characters long</translation>
    </message>
    <message>
        <source>su columna «%1» no es de número</source>
        <translation>its column &apos;%1&apos; is not a number column</translation>
    </message>
    <message>
        <source>su columna «%1» no es de entero corto</source>
        <translation>its column &apos;%1&apos; is not a short integer column</translation>
    </message>
    <message>
        <source>tiene %1 columnas y debería tener %2</source>
        <translation>it has %1 columns and should have %2</translation>
    </message>
    <message>
        <source>su columna %1 es «%2» y debería ser «%3»</source>
        <translation>its column %1 is &apos;%2&apos; and should be &apos;%3&apos;</translation>
    </message>
    <message>
        <source>La tabla «%1» no se puede leer: %2.</source>
        <translation>The table &apos;%1&apos; cannot be read: %2.</translation>
    </message>
    <message>
        <source>no tiene las columnas de esta tabla: %1</source>
        <translation>it does not have the columns of this table: %1</translation>
    </message>
    <message>
        <source>la columna «%1» de la fila %2 tiene un texto que no es válido en la página de códigos %3</source>
        <translation>the column &apos;%1&apos; of row %2 has a text that is not valid in code page %3</translation>
    </message>
    <message>
        <source>la fila %1 de la tabla tiene un texto que no se puede pasar a la página de códigos 1252</source>
        <translation>row %1 of the table has a text that cannot be converted to code page 1252</translation>
    </message>
    <message>
        <source>El texto «%1» de la columna «%2» no se puede escribir en la página de códigos %3 de la tabla.</source>
        <translation>The text &apos;%1&apos; of the column &apos;%2&apos; cannot be written in the table&apos;s code page %3.</translation>
    </message>
    <message>
        <source>El valor %1 no cabe en la columna «%2» (de -32767 a 32767).</source>
        <translation>The value %1 does not fit in the column &apos;%2&apos; (-32767 to 32767).</translation>
    </message>
</context>
<context>
    <name>TablaModelos</name>
    <message>
        <source>No se encuentra la carpeta de datos del usuario: ni XDG_DATA_HOME ni HOME están definidas.</source>
        <translation>The user&apos;s data folder cannot be found: neither XDG_DATA_HOME nor HOME is set.</translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta de datos «%1»: %2.</source>
        <translation>The data folder &apos;%1&apos; could not be created: %2.</translation>
    </message>
    <message>
        <source>No se puede escribir en la carpeta de datos «%2»: es de solo lectura.</source>
        <translation>The data folder &apos;%2&apos; cannot be written to: it is read-only.</translation>
    </message>
    <message>
        <source>No se puede escribir en la carpeta de datos «%2»: no tiene permiso de escritura para este usuario.</source>
        <translation>The data folder &apos;%2&apos; cannot be written to: it has no write permission for this user.</translation>
    </message>
    <message>
        <source>No se puede escribir en la carpeta de datos «%2»: está en un sistema de archivos de solo lectura.</source>
        <translation>The data folder &apos;%2&apos; cannot be written to: it is on a read-only file system.</translation>
    </message>
    <message>
        <source>No se puede escribir en la carpeta de datos «%2»: no se puede escribir: %1.</source>
        <translation>The data folder &apos;%2&apos; cannot be written to: %1.</translation>
    </message>
    <message>
        <source>No se puede escribir en la carpeta de datos «%1»: %2.</source>
        <translation>The data folder &apos;%1&apos; cannot be written to: %2.</translation>
    </message>
</context>
<context>
    <name>TablasCoeficientes</name>
    <message>
        <source>Coeficientes de elasticidad</source>
        <translation>Elasticity coefficients</translation>
    </message>
    <message>
        <source>Coeficientes de control de flujo</source>
        <translation>Flux control coefficients</translation>
    </message>
    <message>
        <source>Coeficientes de control de concentración</source>
        <translation>Concentration control coefficients</translation>
    </message>
    <message>
        <source>Flujo</source>
        <translation>Flux</translation>
    </message>
</context>
<context>
    <name>TextosInforme</name>
    <message>
        <source>Informe de la práctica</source>
        <translation>Practical report</translation>
    </message>
    <message>
        <source>(modelo sin guardar)</source>
        <translation>(unsaved model)</translation>
    </message>
    <message>
        <source>Fecha: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Modelo: %1</source>
        <translation>Model: %1</translation>
    </message>
    <message>
        <source>La ruta</source>
        <translation>The pathway</translation>
    </message>
    <message>
        <source>Las etapas</source>
        <translation>The steps</translation>
    </message>
    <message>
        <source>Los metabolitos</source>
        <translation>The metabolites</translation>
    </message>
    <message>
        <source>La simulación</source>
        <translation>The simulation</translation>
    </message>
    <message>
        <source>El estado estacionario calculado</source>
        <translation>The computed steady state</translation>
    </message>
    <message>
        <source>Flujos</source>
        <translation>Fluxes</translation>
    </message>
    <message>
        <source>Coeficientes de elasticidad y de control</source>
        <translation>Elasticity and control coefficients</translation>
    </message>
    <message>
        <source>Teoremas del control</source>
        <translation>Control theorems</translation>
    </message>
    <message>
        <source>Evolución en el tiempo</source>
        <translation>Time course</translation>
    </message>
    <message>
        <source>Predicciones</source>
        <translation>Predictions</translation>
    </message>
    <message>
        <source>Titulación</source>
        <translation>Titration</translation>
    </message>
    <message>
        <source>Barridos de parámetros</source>
        <translation>Parameter scans</translation>
    </message>
    <message>
        <source>Oferta y demanda</source>
        <translation>Supply and demand</translation>
    </message>
    <message>
        <source>Etapa</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Ley</source>
        <translation>Law</translation>
    </message>
    <message>
        <source>Efector</source>
        <translation>Effector</translation>
    </message>
    <message>
        <source>Fórmula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Parámetros</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>activador %1</source>
        <translation>activator %1</translation>
    </message>
    <message>
        <source>inhibidor %1</source>
        <translation>inhibitor %1</translation>
    </message>
    <message>
        <source>inhibidor %1 (su sustrato)</source>
        <translation>inhibitor %1 (its substrate)</translation>
    </message>
    <message>
        <source>(derivada)</source>
        <translation>(derived)</translation>
    </message>
    <message>
        <source>S es la concentración del sustrato de la etapa, P la de su producto, I la del inhibidor y A la del activador; el flujo neto es J = v_{de} − v_{iz}. Un K_{mi} «(derivada)» sale de la relación de Haldane: K_{mi} = K_{md}·K_{eq}·V_{mi}/V_{md}.</source>
        <translation>S is the concentration of the step&apos;s substrate, P that of its product, I that of the inhibitor and A that of the activator; the net flux is J = v_{de} − v_{iz}. A K_{mi} «(derived)» comes from the Haldane relation: K_{mi} = K_{md}·K_{eq}·V_{mi}/V_{md}.</translation>
    </message>
    <message>
        <source>Metabolito</source>
        <translation>Metabolite</translation>
    </message>
    <message>
        <source>Concentración inicial</source>
        <translation>Initial concentration</translation>
    </message>
    <message>
        <source>Concentración actual</source>
        <translation>Current concentration</translation>
    </message>
    <message>
        <source>Fijo o libre</source>
        <translation>Fixed or free</translation>
    </message>
    <message>
        <source>fijo</source>
        <translation>fixed</translation>
    </message>
    <message>
        <source>libre</source>
        <translation>free</translation>
    </message>
    <message>
        <source>Dato</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Iteraciones hechas</source>
        <translation>Iterations done</translation>
    </message>
    <message>
        <source>%1 (0 a %2)</source>
        <translation>%1 (0 to %2)</translation>
    </message>
    <message>
        <source>Tiempo simulado</source>
        <translation>Simulated time</translation>
    </message>
    <message>
        <source>Estado estacionario alcanzado</source>
        <translation>Steady state reached</translation>
    </message>
    <message>
        <source>sí</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>no</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>encontrado</source>
        <translation>found</translation>
    </message>
    <message>
        <source>no encontrado</source>
        <translation>not found</translation>
    </message>
    <message>
        <source>Método</source>
        <translation>Method</translation>
    </message>
    <message>
        <source>método de Newton (iteraciones: %1)</source>
        <translation>Newton&apos;s method (iterations: %1)</translation>
    </message>
    <message>
        <source>integración y Newton (iteraciones de integración: %1; de Newton: %2)</source>
        <translation>integration and Newton (integration iterations: %1; Newton iterations: %2)</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Estabilidad</source>
        <translation>Stability</translation>
    </message>
    <message>
        <source>estable</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>inestable</source>
        <translation>unstable</translation>
    </message>
    <message>
        <source>estable (nodo)</source>
        <translation>stable (node)</translation>
    </message>
    <message>
        <source>inestable (nodo)</source>
        <translation>unstable (node)</translation>
    </message>
    <message>
        <source>estable (foco)</source>
        <translation>stable (focus)</translation>
    </message>
    <message>
        <source>inestable (foco)</source>
        <translation>unstable (focus)</translation>
    </message>
    <message>
        <source>Residuo (mayor |d[X]/dt|)</source>
        <translation>Residual (largest |d[X]/dt|)</translation>
    </message>
    <message>
        <source>Concentración en el estado estacionario</source>
        <translation>Concentration at the steady state</translation>
    </message>
    <message>
        <source>Autovalores del jacobiano</source>
        <translation>Eigenvalues of the Jacobian</translation>
    </message>
    <message>
        <source>Autovalor</source>
        <translation>Eigenvalue</translation>
    </message>
    <message>
        <source>Parte real</source>
        <translation>Real part</translation>
    </message>
    <message>
        <source>Parte imaginaria</source>
        <translation>Imaginary part</translation>
    </message>
    <message>
        <source>Reacción</source>
        <translation>Reaction</translation>
    </message>
    <message>
        <source>Flujo neto (-&gt;)</source>
        <translation>Net flux (-&gt;)</translation>
    </message>
    <message>
        <source>Q es el cociente de acción de masas ([producto]/[sustrato]) y Ro = Q/K_{eq}, el cociente de desequilibrio; «—»: no se puede formar (sustrato en 0, o K_{eq} = 0).</source>
        <translation>Q is the mass-action ratio ([product]/[substrate]) and Ro = Q/K_{eq}, the disequilibrium ratio; «—»: it cannot be formed (substrate at 0, or K_{eq} = 0).</translation>
    </message>
    <message>
        <source>Atención: la ruta no está en estado estacionario; los coeficientes describen este punto.</source>
        <translation>Note: the pathway is not at a steady state; the coefficients describe this point.</translation>
    </message>
    <message>
        <source>No se calcularon los coeficientes: %1</source>
        <translation>The coefficients were not computed: %1</translation>
    </message>
    <message>
        <source>Coeficientes de elasticidad ε^{i}_{[X]} (fila: etapa i; columna: metabolito X)</source>
        <translation>Elasticity coefficients ε^{i}_{[X]} (row: step i; column: metabolite X)</translation>
    </message>
    <message>
        <source>Coeficientes de control de flujo C^{J}_{i} (J: el flujo; columna: etapa i)</source>
        <translation>Flux control coefficients C^{J}_{i} (J: the flux; column: step i)</translation>
    </message>
    <message>
        <source>Coeficientes de control de concentración C^{[X]}_{i} (fila: metabolito X; columna: etapa i)</source>
        <translation>Concentration control coefficients C^{[X]}_{i} (row: metabolite X; column: step i)</translation>
    </message>
    <message>
        <source>Flujo</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>%1  elasticidad no definida: concentración 0 (%2).</source>
        <translation>%1  elasticity not defined: concentration 0 (%2).</translation>
    </message>
    <message>
        <source>%1  elasticidad no definida: velocidad neta 0 (etapa %2).</source>
        <translation>%1  elasticity not defined: net rate 0 (step %2).</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Con los coeficientes de arriba: el control del flujo se reparte entre todas las etapas (suman 1), el de cada concentración se compensa (suma 0), y el control y las elasticidades se relacionan por la conectividad.</source>
        <translation>With the coefficients above: the control of the flux is shared among all the steps (they add up to 1), that of each concentration cancels out (it adds up to 0), and control and elasticities are related by connectivity.</translation>
    </message>
    <message>
        <source>Los coeficientes son &quot;No definido&quot;: %1; no hay teoremas que comprobar.</source>
        <translation>The coefficients are &quot;Undefined&quot;: %1; there are no theorems to check.</translation>
    </message>
    <message>
        <source>Los coeficientes son &quot;No definido&quot;: la matriz de elasticidades no tiene inversa (una etapa no responde a ningún metabolito), así que no hay teoremas que comprobar.</source>
        <translation>The coefficients are &quot;Undefined&quot;: the elasticity matrix has no inverse (a step responds to no metabolite), so there are no theorems to check.</translation>
    </message>
    <message>
        <source>Los coeficientes de control de flujo son &quot;No definido&quot;: su suma (%1) se aleja demasiado de 1, señal de que la ruta no tiene un flujo estacionario que controlar; no se comprueban sus teoremas.</source>
        <translation>The flux control coefficients are &quot;Undefined&quot;: their sum (%1) is too far from 1, a sign that the pathway has no steady flux to control; their theorems are not checked.</translation>
    </message>
    <message>
        <source>Teorema</source>
        <translation>Theorem</translation>
    </message>
    <message>
        <source>Suma</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Residuo</source>
        <translation>Residual</translation>
    </message>
    <message>
        <source>Residuo: la suma menos lo que debe dar; ✓ cuando su valor absoluto no pasa de %1, ✗ si pasa.</source>
        <translation>Residual: the sum minus what it should come to; ✓ when its absolute value does not exceed %1, ✗ when it does.</translation>
    </message>
    <message>
        <source>Teoremas del control: no hay teoremas que comprobar.</source>
        <translation>Control theorems: there are no theorems to check.</translation>
    </message>
    <message>
        <source>Teoremas del control: se cumplen los %1.</source>
        <translation>Control theorems: all %1 hold.</translation>
    </message>
    <message>
        <source>Teoremas del control: no se cumplen %1 de %2.</source>
        <translation>Control theorems: %1 of %2 do not hold.</translation>
    </message>
    <message>
        <source>Concentración</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Flujo neto</source>
        <translation>Net flux</translation>
    </message>
    <message>
        <source>Concentraciones</source>
        <translation>Concentrations</translation>
    </message>
    <message>
        <source>Flujos netos de las etapas</source>
        <translation>Net fluxes of the steps</translation>
    </message>
    <message>
        <source>La corrida es larga: en cada tramo de tiempo las curvas pasan por el menor y el mayor valor de cada serie, así que conservan la forma de la evolución (cada máximo y cada mínimo en su momento).</source>
        <translation>The run is long: in each stretch of time the curves pass through the smallest and the largest value of each series, so they keep the shape of the time course (every maximum and every minimum at its moment).</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>J: tuya</source>
        <translation>J: yours</translation>
    </message>
    <message>
        <source>J: control</source>
        <translation>J: control</translation>
    </message>
    <message>
        <source>J: real</source>
        <translation>J: actual</translation>
    </message>
    <message>
        <source>[X]: tuya</source>
        <translation>[X]: yours</translation>
    </message>
    <message>
        <source>[X]: control</source>
        <translation>[X]: control</translation>
    </message>
    <message>
        <source>[X]: real</source>
        <translation>[X]: actual</translation>
    </message>
    <message>
        <source>La enzima de la etapa %1 multiplicada por factores de %2 a %3 (%4 puntos, el factor 1 entre ellos), con el estado estacionario calculado en cada uno.</source>
        <translation>The enzyme of step %1 multiplied by factors from %2 to %3 (%4 points, the factor 1 among them), with the steady state computed at each one.</translation>
    </message>
    <message>
        <source>Titulación de la enzima de la etapa %1</source>
        <translation>Titration of the enzyme of step %1</translation>
    </message>
    <message>
        <source>Factor de la enzima de la etapa %1</source>
        <translation>Factor of the enzyme of step %1</translation>
    </message>
    <message>
        <source>Flujo J</source>
        <translation>Flux J</translation>
    </message>
    <message>
        <source>tangente en ×1 (C^{J})</source>
        <translation>tangent at ×1 (C^{J})</translation>
    </message>
    <message>
        <source>Sin estado estacionario</source>
        <translation>No steady state</translation>
    </message>
    <message>
        <source>Coeficiente de control de flujo de la etapa %1 en el factor 1: %2 (la pendiente de la tangente en escala logarítmica).</source>
        <translation>Flux control coefficient of step %1 at the factor 1: %2 (the slope of the tangent on a logarithmic scale).</translation>
    </message>
    <message>
        <source>Sin coeficiente de control en el factor 1: %1</source>
        <translation>No control coefficient at the factor 1: %1</translation>
    </message>
    <message>
        <source>Barrido de %1 de %2 a %3 (%4 puntos, escala logarítmica), con el estado estacionario calculado en cada punto.</source>
        <translation>Scan of %1 from %2 to %3 (%4 points, logarithmic scale), with the steady state computed at each point.</translation>
    </message>
    <message>
        <source>Barrido de %1 de %2 a %3 (%4 puntos, escala lineal), con el estado estacionario calculado en cada punto.</source>
        <translation>Scan of %1 from %2 to %3 (%4 points, linear scale), with the steady state computed at each point.</translation>
    </message>
    <message>
        <source>Flujo J frente a %1</source>
        <translation>Flux J against %1</translation>
    </message>
    <message>
        <source>valor del modelo</source>
        <translation>model&apos;s value</translation>
    </message>
    <message>
        <source>Barrido de %1 de %2 a %3 (%4 valores) y de %5 de %6 a %7 (%8 valores), con el estado estacionario calculado en cada punto.</source>
        <translation>Scan of %1 from %2 to %3 (%4 values) and of %5 from %6 to %7 (%8 values), with the steady state computed at each point.</translation>
    </message>
    <message>
        <source>Flujo J frente a %1, una curva por valor de %2</source>
        <translation>Flux J against %1, one curve for each value of %2</translation>
    </message>
    <message>
        <source>Se dibujan %1 de los %2 valores de la primera cantidad, repartidos por igual.</source>
        <translation>%1 of the %2 values of the first quantity are drawn, evenly spread.</translation>
    </message>
    <message>
        <source>Cada flecha es una etapa; un metabolito fijo va en un recuadro; un arco une el efector con su etapa (+ activador, − inhibidor).</source>
        <translation>Each arrow is a step; a fixed metabolite is in a box; an arc joins the effector to its step (+ activator, − inhibitor).</translation>
    </message>
    <message>
        <source>Corte en el intermediario %1: la oferta son %2 y la demanda %3. [%1] fijado en cada valor de %4 a %5 (%6 puntos, escala logarítmica), con el estado estacionario del resto de la ruta calculado en cada uno.</source>
        <translation>Cut at intermediate %1: the supply is %2 and the demand %3. [%1] clamped at each value from %4 to %5 (%6 points, logarithmic scale), with the steady state of the rest of the pathway solved at each one.</translation>
    </message>
    <message>
        <source>Corte en el intermediario %1: la oferta son %2 y la demanda %3. [%1] fijado en cada valor de %4 a %5 (%6 puntos, escala lineal), con el estado estacionario del resto de la ruta calculado en cada uno.</source>
        <translation>Cut at intermediate %1: the supply is %2 and the demand %3. [%1] clamped at each value from %4 to %5 (%6 points, linear scale), with the steady state of the rest of the pathway solved at each one.</translation>
    </message>
    <message>
        <source>la etapa %1</source>
        <translation>step %1</translation>
    </message>
    <message>
        <source>las etapas %1 a %2</source>
        <translation>steps %1 to %2</translation>
    </message>
    <message>
        <source>Estado estacionario de la ruta entera (el cruce): J = %1, [%2] = %3.</source>
        <translation>Steady state of the whole pathway (the crossing): J = %1, [%2] = %3.</translation>
    </message>
    <message>
        <source>La ruta entera no tiene estado estacionario: las curvas no se cruzan. %1</source>
        <translation>The whole pathway has no steady state: the curves do not cross. %1</translation>
    </message>
    <message>
        <source>Con la enzima de %1 ×%2, el cruce pasa a J = %3, [%4] = %5.</source>
        <translation>With the enzyme of %1 ×%2, the crossing moves to J = %3, [%4] = %5.</translation>
    </message>
    <message>
        <source>Con la enzima de %1 ×%2 no hay cruce: %3</source>
        <translation>With the enzyme of %1 ×%2 there is no crossing: %3</translation>
    </message>
    <message>
        <source>Sin elasticidades de bloque: %1</source>
        <translation>No block elasticities: %1</translation>
    </message>
    <message>
        <source>Sin coeficientes de bloque por la fórmula: %1</source>
        <translation>No block coefficients by the formula: %1</translation>
    </message>
    <message>
        <source>Sin coeficientes de bloque de la ruta entera: %1</source>
        <translation>No block coefficients from the whole pathway: %1</translation>
    </message>
    <message>
        <source>Oferta y demanda de %1</source>
        <translation>Supply and demand of %1</translation>
    </message>
    <message>
        <source>oferta</source>
        <translation>supply</translation>
    </message>
    <message>
        <source>demanda</source>
        <translation>demand</translation>
    </message>
    <message>
        <source>%1 ×%2</source>
        <translation>%1 ×%2</translation>
    </message>
    <message>
        <source>cruce</source>
        <translation>crossing</translation>
    </message>
    <message>
        <source>Un hueco en una curva es un valor de %1 sin estado estacionario de su bloque.</source>
        <translation>A gap in a curve is a value of %1 without a steady state of its block.</translation>
    </message>
    <message>
        <source>Las líneas discontinuas son las mismas curvas con la enzima de %1 multiplicada por cada factor.</source>
        <translation>The dashed lines are the same curves with the enzyme of %1 multiplied by each factor.</translation>
    </message>
    <message>
        <source>Elasticidades y coeficientes de bloque</source>
        <translation>Elasticities and block coefficients</translation>
    </message>
    <message>
        <source>En el cruce</source>
        <translation>At the crossing</translation>
    </message>
    <message>
        <source>Ruta entera</source>
        <translation>Whole pathway</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>✓: la fórmula y la suma de los coeficientes de la ruta entera coinciden a %1. C^{X} demanda = −C^{X} oferta.</source>
        <translation>✓: the formula and the sum of the whole pathway&apos;s coefficients agree to %1. C^{X} demand = −C^{X} supply.</translation>
    </message>
    <message>
        <source>Desequilibrio de cada etapa</source>
        <translation>Disequilibrium of each step</translation>
    </message>
    <message>
        <source>Bloque</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>«—»: sin ρ, por un sustrato o una K_{eq} de 0.</source>
        <translation>“—”: no ρ, because of a substrate or a K_{eq} of 0.</translation>
    </message>
    <message>
        <source>Oferta sin estado estacionario de %1 = %2 a %3: %4</source>
        <translation>Supply without a steady state from %1 = %2 to %3: %4</translation>
    </message>
    <message>
        <source>Demanda sin estado estacionario de %1 = %2 a %3: %4</source>
        <translation>Demand without a steady state from %1 = %2 to %3: %4</translation>
    </message>
    <message>
        <source>Oferta y demanda sin estado estacionario de %1 = %2 a %3: %4</source>
        <translation>Supply and demand without a steady state from %1 = %2 to %3: %4</translation>
    </message>
</context>
<context>
    <name>TextosOfertaDemanda</name>
    <message>
        <source>×%1 (enzima de %2)</source>
        <translation>×%1 (enzyme of %2)</translation>
    </message>
    <message>
        <source>«Factores»: %1 Escriba los factores separados por «;», por ejemplo 0,5; 2.</source>
        <translation>&apos;Factors&apos;: %1 Type the factors separated by &apos;;&apos;, for example 0.5; 2.</translation>
    </message>
    <message>
        <source>«Factores»: cada factor debe ser un número mayor que 0 (%1 no lo es).</source>
        <translation>&apos;Factors&apos;: each factor must be a number greater than 0 (%1 is not).</translation>
    </message>
    <message>
        <source>«Factores»: escriba al menos un factor, separados por «;», por ejemplo 0,5; 2.</source>
        <translation>&apos;Factors&apos;: type at least one factor, separated by &apos;;&apos;, for example 0.5; 2.</translation>
    </message>
    <message>
        <source>«Factores»: como mucho %1 factores.</source>
        <translation>&apos;Factors&apos;: at most %1 factors.</translation>
    </message>
    <message>
        <source>;J oferta;J demanda;sin estado estacionario (oferta);sin estado estacionario (demanda)</source>
        <translation>;J supply;J demand;no steady state (supply);no steady state (demand)</translation>
    </message>
    <message>
        <source>;J oferta %1;J demanda %1</source>
        <translation>;J supply %1;J demand %1</translation>
    </message>
    <message>
        <source>ε_s (oferta)</source>
        <translation>ε_s (supply)</translation>
    </message>
    <message>
        <source>ε_d (demanda)</source>
        <translation>ε_d (demand)</translation>
    </message>
    <message>
        <source>C^J oferta</source>
        <translation>C^J supply</translation>
    </message>
    <message>
        <source>C^J demanda</source>
        <translation>C^J demand</translation>
    </message>
    <message>
        <source>C^X oferta</source>
        <translation>C^X supply</translation>
    </message>
    <message>
        <source>Intermediario</source>
        <translation>Intermediate</translation>
    </message>
    <message>
        <source>[%1] en el cruce</source>
        <translation>[%1] at the crossing</translation>
    </message>
    <message>
        <source>J en el cruce</source>
        <translation>J at the crossing</translation>
    </message>
    <message>
        <source>Sin estado estacionario</source>
        <translation>No steady state</translation>
    </message>
    <message>
        <source>Magnitud</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Fórmula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Ruta entera</source>
        <translation>Whole pathway</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Coinciden</source>
        <translation>Agree</translation>
    </message>
    <message>
        <source>Etapa</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Bloque</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>oferta</source>
        <translation>supply</translation>
    </message>
    <message>
        <source>demanda</source>
        <translation>demand</translation>
    </message>
    <message>
        <source>irreversible</source>
        <translation>irreversible</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
</context>
<context>
    <name>velunor</name>
    <message>
        <source>Uso: velunor [OPCIÓN] [MODELO]
Simulador docente de rutas metabólicas lineales.

  MODELO       archivo de modelo que se abre al empezar (.lin, JSON o SBML)
  --lang es|en idioma de la interfaz (si no, el elegido en Ayuda → Idioma,
               si no, el del sistema)
  --version    muestra el nombre y la versión del programa y termina
  -h, --help   muestra esta ayuda y termina

También admite las opciones de Qt, como -platform o -style.
</source>
        <translation>Usage: velunor [OPTION] [MODEL]
Teaching simulator of linear metabolic pathways.

  MODEL        model file opened at the start (.lin, JSON or SBML)
  --lang es|en language of the interface (else the one chosen in Help → Language,
               else the system&apos;s)
  --version    prints the program&apos;s name and version and exits
  -h, --help   prints this help and exits

Qt&apos;s options, such as -platform or -style, are also accepted.
</translation>
    </message>
    <message>
        <source>velunor: «%1» no es un idioma del programa (es, en)

</source>
        <translation>velunor: &apos;%1&apos; is not a language of the program (es, en)

</translation>
    </message>
    <message>
        <source>velunor: opción desconocida %1

</source>
        <translation>velunor: unknown option %1

</translation>
    </message>
    <message>
        <source>velunor: sobra el argumento «%1»: solo se abre un modelo

</source>
        <translation>velunor: extra argument &apos;%1&apos;: only one model is opened

</translation>
    </message>
</context>
<context>
    <name>velunor::ControlCorrida</name>
    <message>
        <source>Fin de la simulación</source>
        <translation>End of simulation</translation>
    </message>
    <message>
        <source>¿Quieres empezar de nuevo la simulación?</source>
        <translation>Do you want to start the simulation again?</translation>
    </message>
    <message>
        <source>¿Quieres terminar la simulación?</source>
        <translation>Do you want to finish the simulation?</translation>
    </message>
</context>
<context>
    <name>velunor::DialogoPredecir</name>
    <message>
        <source>Predecir y comprobar</source>
        <translation>Predict and check</translation>
    </message>
    <message>
        <source>&amp;Etapa:</source>
        <translation>&amp;Step:</translation>
    </message>
    <message>
        <source>&amp;Factor de la enzima:</source>
        <translation>Enzyme &amp;factor:</translation>
    </message>
    <message>
        <source>Tu predicción del cambio del &amp;flujo:</source>
        <translation>Your prediction of the &amp;flux change:</translation>
    </message>
    <message>
        <source>Predecir también el cambio de &amp;la concentración de</source>
        <translation>Also predict the change of the concentration &amp;of</translation>
    </message>
    <message>
        <source>&amp;Comprobar</source>
        <translation>&amp;Check</translation>
    </message>
    <message>
        <source>Tu predicción</source>
        <translation>Your prediction</translation>
    </message>
    <message>
        <source>Análisis de control</source>
        <translation>Control analysis</translation>
    </message>
    <message>
        <source>Cambio real</source>
        <translation>Actual change</translation>
    </message>
    <message>
        <source>Flujo</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Modelo</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Etapa</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>J: tuya</source>
        <translation>J: yours</translation>
    </message>
    <message>
        <source>J: control</source>
        <translation>J: control</translation>
    </message>
    <message>
        <source>J: real</source>
        <translation>J: actual</translation>
    </message>
    <message>
        <source>Metabolito</source>
        <translation>Metabolite</translation>
    </message>
    <message>
        <source>[X]: tuya</source>
        <translation>[X]: yours</translation>
    </message>
    <message>
        <source>[X]: control</source>
        <translation>[X]: control</translation>
    </message>
    <message>
        <source>[X]: real</source>
        <translation>[X]: actual</translation>
    </message>
    <message>
        <source>C&amp;errar</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>No hay estado estacionario de partida: %1</source>
        <translation>There is no starting steady state: %1</translation>
    </message>
    <message>
        <source>Con la enzima cambiada no hay estado estacionario: %1</source>
        <translation>With the enzyme changed there is no steady state: %1</translation>
    </message>
    <message>
        <source>Tu predicción se aleja 1 punto porcentual del valor real.</source>
        <translation>Your prediction is 1 percentage point away from the actual value.</translation>
    </message>
    <message>
        <source>Tu predicción se aleja %1 puntos porcentuales del valor real.</source>
        <translation>Your prediction is %1 percentage points away from the actual value.</translation>
    </message>
    <message>
        <source>
El análisis de control predice la respuesta a cambios pequeños; con un cambio grande la respuesta se curva y se aparta de la predicción (prueba con un factor de 1,1 para verlas coincidir).</source>
        <translation>
Control analysis predicts the response to small changes; with a large change the response bends away from the prediction (try a factor of 1.1 to see them agree).</translation>
    </message>
    <message>
        <source>
Sin predicción del análisis de control: %1</source>
        <translation>
No prediction from control analysis: %1</translation>
    </message>
</context>
<context>
    <name>velunor::GraficaOfertaDemanda</name>
    <message>
        <source>estado estacionario</source>
        <translation>steady state</translation>
    </message>
    <message>
        <source>oferta</source>
        <translation>supply</translation>
    </message>
    <message>
        <source>demanda</source>
        <translation>demand</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>sin estado estacionario</source>
        <translation>no steady state</translation>
    </message>
    <message>
        <source>Oferta y demanda</source>
        <translation>Supply and demand</translation>
    </message>
    <message>
        <source>Oferta</source>
        <translation>Supply</translation>
    </message>
    <message>
        <source>Demanda</source>
        <translation>Demand</translation>
    </message>
    <message>
        <source>%1 sin estado estacionario de %2 = %3 a %4: %5</source>
        <translation>%1 without a steady state from %2 = %3 to %4: %5</translation>
    </message>
    <message>
        <source>Un punto con un flujo nulo o negativo queda fuera de los ejes logarítmicos.</source>
        <translation>One point with a zero or negative flux is left off the logarithmic axes.</translation>
    </message>
    <message>
        <source>%1 puntos con un flujo nulo o negativo quedan fuera de los ejes logarítmicos.</source>
        <translation>%1 points with a zero or negative flux are left off the logarithmic axes.</translation>
    </message>
    <message>
        <source>J = %1
%2 = %3</source>
        <translation>J = %1
%2 = %3</translation>
    </message>
    <message>
        <source>tangente, pendiente %1</source>
        <translation>tangent, slope %1</translation>
    </message>
    <message>
        <source>%1 = %2</source>
        <translation>%1 = %2</translation>
    </message>
</context>
<context>
    <name>velunor::MapaBarrido</name>
    <message>
        <source>sin estado estacionario</source>
        <translation>no steady state</translation>
    </message>
    <message>
        <source>%1: J = %2</source>
        <translation>%1: J = %2</translation>
    </message>
    <message>
        <source>%1: sin estado estacionario. %2</source>
        <translation>%1: no steady state. %2</translation>
    </message>
</context>
<context>
    <name>velunor::TFAcercaDe</name>
    <message>
        <source>Autor:</source>
        <translation>Author:</translation>
    </message>
    <message>
        <source>Equipo Velunor</source>
        <translation>The Velunor team</translation>
    </message>
    <message>
        <source>Simulador docente de rutas metabólicas lineales</source>
        <translation>Teaching simulator of linear metabolic pathways</translation>
    </message>
    <message>
        <source>Contacto:</source>
        <translation>Contact:</translation>
    </message>
    <message>
        <source>repositorio del proyecto Velunor</source>
        <translation>the Velunor project&apos;s repository</translation>
    </message>
    <message>
        <source>Enseñanza de la bioquímica y del metabolismo</source>
        <translation>Teaching biochemistry and metabolism</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>velunor::TFAyuda</name>
    <message>
        <source>Guía de Velunor</source>
        <translation>Velunor Guide</translation>
    </message>
    <message>
        <source>Índice</source>
        <translation>Contents</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Adelante</source>
        <translation>Forward</translation>
    </message>
</context>
<context>
    <name>velunor::TFBarrido</name>
    <message>
        <source>Barrido de un parámetro</source>
        <translation>Parameter scan</translation>
    </message>
    <message>
        <source>P&amp;arámetro:</source>
        <translation>P&amp;arameter:</translation>
    </message>
    <message>
        <source>&amp;Desde:</source>
        <translation>&amp;From:</translation>
    </message>
    <message>
        <source>&amp;Hasta:</source>
        <translation>&amp;To:</translation>
    </message>
    <message>
        <source>&amp;Puntos:</source>
        <translation>&amp;Points:</translation>
    </message>
    <message>
        <source>Escala &amp;logarítmica</source>
        <translation>&amp;Log scale</translation>
    </message>
    <message>
        <source>&amp;Mapa con:</source>
        <translation>&amp;Map with:</translation>
    </message>
    <message>
        <source>Un mapa de colores del flujo con un segundo parámetro</source>
        <translation>A colour map of the flux with a second parameter</translation>
    </message>
    <message>
        <source>D&amp;esde:</source>
        <translation>F&amp;rom:</translation>
    </message>
    <message>
        <source>Has&amp;ta:</source>
        <translation>T&amp;o:</translation>
    </message>
    <message>
        <source>P&amp;untos:</source>
        <translation>Poi&amp;nts:</translation>
    </message>
    <message>
        <source>Escala logarítmica</source>
        <translation>Log scale</translation>
    </message>
    <message>
        <source>&amp;Junto al flujo:</source>
        <translation>&amp;With the flux:</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>Guardar &amp;imagen…</source>
        <translation>Save &amp;image…</translation>
    </message>
    <message>
        <source>E&amp;xportar CSV…</source>
        <translation>E&amp;xport CSV…</translation>
    </message>
    <message>
        <source>Elija el parámetro y el intervalo y pulse Calcular.</source>
        <translation>Choose the parameter and the interval and press Calculate.</translation>
    </message>
    <message>
        <source>%1 de la etapa %2</source>
        <translation>%1 of step %2</translation>
    </message>
    <message>
        <source>Enzima de la etapa %1 (factor)</source>
        <translation>Enzyme of step %1 (factor)</translation>
    </message>
    <message>
        <source>Concentración de %1 (fija)</source>
        <translation>Concentration of %1 (fixed)</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Concentración [%1]</source>
        <translation>Concentration [%1]</translation>
    </message>
    <message>
        <source>Coeficiente de control C^J de %1 = %2</source>
        <translation>Control coefficient C^J of %1 = %2</translation>
    </message>
    <message>
        <source>«Parámetro%1»: este modelo no tiene nada que barrer.</source>
        <translation>&apos;Parameter%1&apos;: this model has nothing to scan.</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>&apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>«%1»: el valor debe ser un número finito.</source>
        <translation>&apos;%1&apos;: the value must be a finite number.</translation>
    </message>
    <message>
        <source>«%1»: el valor no puede ser negativo.</source>
        <translation>&apos;%1&apos;: the value cannot be negative.</translation>
    </message>
    <message>
        <source>«%1»: en escala logarítmica el valor debe ser mayor que 0 (la lineal admite el 0).</source>
        <translation>&apos;%1&apos;: on a log scale the value must be greater than 0 (a linear scale accepts 0).</translation>
    </message>
    <message>
        <source>Desde</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Hasta</source>
        <translation>To</translation>
    </message>
    <message>
        <source>«Hasta%1»: el valor debe ser mayor que el de «Desde%1».</source>
        <translation>&apos;To%1&apos;: the value must be greater than that of &apos;From%1&apos;.</translation>
    </message>
    <message>
        <source>«Puntos%1»: %2</source>
        <translation>&apos;Points%1&apos;: %2</translation>
    </message>
    <message>
        <source>«Puntos%1»: el número de puntos debe estar entre 2 y %2.</source>
        <translation>&apos;Points%1&apos;: the number of points must be between 2 and %2.</translation>
    </message>
    <message>
        <source>Barrido de un parámetro — %1</source>
        <translation>Parameter scan — %1</translation>
    </message>
    <message>
        <source>El modelo ha cambiado: pulse Calcular.</source>
        <translation>The model has changed: press Calculate.</translation>
    </message>
    <message>
        <source>sin estado estacionario</source>
        <translation>no steady state</translation>
    </message>
    <message>
        <source>Sin estado estacionario de %1 a %2: %3</source>
        <translation>No steady state from %1 to %2: %3</translation>
    </message>
    <message>
        <source>Flujo nulo o negativo (sin logaritmo) en: %1</source>
        <translation>Zero or negative flux (no logarithm) at: %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1: R no definido</source>
        <translation>%1: R undefined</translation>
    </message>
    <message>
        <source>tangente de %1 (pendiente R)</source>
        <translation>tangent of %1 (slope R)</translation>
    </message>
    <message>
        <source>%1: R = %2</source>
        <translation>%1: R = %2</translation>
    </message>
    <message>
        <source>El valor del modelo (%1) queda fuera del intervalo.</source>
        <translation>The model&apos;s value (%1) lies outside the interval.</translation>
    </message>
    <message>
        <source>El modelo no tiene estado estacionario en su propio valor (%1).</source>
        <translation>The model has no steady state at its own value (%1).</translation>
    </message>
    <message>
        <source>Coeficientes de respuesta en el valor del modelo (%1): %2</source>
        <translation>Response coefficients at the model&apos;s value (%1): %2</translation>
    </message>
    <message>
        <source> (2.º)</source>
        <translation> (2nd)</translation>
    </message>
    <message>
        <source>C^J de %1 = %2</source>
        <translation>C^J of %1 = %2</translation>
    </message>
</context>
<context>
    <name>velunor::TFCinetica</name>
    <message>
        <source>Cinética</source>
        <translation>Kinetics</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>velunor::TFCoefOK</name>
    <message>
        <source>Coeficientes</source>
        <translation>Coefficients</translation>
    </message>
    <message>
        <source>Atención: la ruta no está en estado estacionario; los coeficientes describen este punto.</source>
        <translation>Note: the pathway is not at a steady state; the coefficients describe this point.</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Tablas</source>
        <translation>&amp;Tables</translation>
    </message>
    <message>
        <source>&amp;Lista</source>
        <translation>&amp;List</translation>
    </message>
    <message>
        <source>Coeficientes de elasticidad</source>
        <translation>Elasticity coefficients</translation>
    </message>
    <message>
        <source>Del reactivo</source>
        <translation>Of reactant</translation>
    </message>
    <message>
        <source>Sobre la etapa</source>
        <translation>On step</translation>
    </message>
    <message>
        <source>Coef. elasticidad</source>
        <translation>Elasticity coef.</translation>
    </message>
    <message>
        <source>Coeficientes de control de flujo</source>
        <translation>Flux control coefficients</translation>
    </message>
    <message>
        <source>De la enzima</source>
        <translation>Of the enzyme</translation>
    </message>
    <message>
        <source>Coef. de control</source>
        <translation>Control coef.</translation>
    </message>
    <message>
        <source>Coeficientes de control de concentración</source>
        <translation>Concentration control coefficients</translation>
    </message>
    <message>
        <source>Coef. de control de conc.</source>
        <translation>Conc. control coef.</translation>
    </message>
    <message>
        <source>%1  elasticidad no definida: concentración 0 (%2).</source>
        <translation>%1  elasticity not defined: concentration 0 (%2).</translation>
    </message>
    <message>
        <source>%1  elasticidad no definida: velocidad neta 0 (etapa %2).</source>
        <translation>%1  elasticity not defined: net rate 0 (step %2).</translation>
    </message>
    <message>
        <source>Teoremas del control</source>
        <translation>Control theorems</translation>
    </message>
    <message>
        <source>Con los coeficientes de arriba: el control del flujo se reparte entre todas las etapas (suman 1), el de cada concentración se compensa (suma 0), y el control y las elasticidades se relacionan por la conectividad.</source>
        <translation>With the coefficients above: the control of the flux is shared among all the steps (they add up to 1), that of each concentration cancels out (it adds up to 0), and control and elasticities are related by connectivity.</translation>
    </message>
    <message>
        <source>%1  (residuo %2)</source>
        <translation>%1  (residual %2)</translation>
    </message>
    <message>
        <source>Teoremas del control: no hay teoremas que comprobar.</source>
        <translation>Control theorems: there are no theorems to check.</translation>
    </message>
    <message>
        <source>Teoremas del control: se cumple (detalle en la pestaña Lista).</source>
        <translation>Control theorems: it holds (details in the List tab).</translation>
    </message>
    <message>
        <source>Teoremas del control: se cumplen los %1 (detalle en la pestaña Lista).</source>
        <translation>Control theorems: all %1 hold (details in the List tab).</translation>
    </message>
    <message>
        <source>Teoremas del control: no se cumplen %1 de %2 (detalle en la pestaña Lista).</source>
        <translation>Control theorems: %1 of %2 do not hold (details in the List tab).</translation>
    </message>
</context>
<context>
    <name>velunor::TFConcentraciones</name>
    <message>
        <source>Concentraciones</source>
        <translation>Concentrations</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ini ==&gt; Act</source>
        <translation>Ini ==&gt; Cur</translation>
    </message>
    <message>
        <source>Convierte las concentraciones iniciales en actuales</source>
        <translation>Makes the initial concentrations the current ones</translation>
    </message>
    <message>
        <source>Ini &lt;== Act</source>
        <translation>Ini &lt;== Cur</translation>
    </message>
    <message>
        <source>Convierte las concentraciones actuales en iniciales</source>
        <translation>Makes the current concentrations the initial ones</translation>
    </message>
    <message>
        <source>Metabolito</source>
        <translation>Metabolite</translation>
    </message>
    <message>
        <source>Concentr.</source>
        <translation>Concentr.</translation>
    </message>
    <message>
        <source>inicial</source>
        <translation>initial</translation>
    </message>
    <message>
        <source>actual</source>
        <translation>current</translation>
    </message>
    <message>
        <source>Fija</source>
        <translation>Fixed</translation>
    </message>
</context>
<context>
    <name>velunor::TFDeslizadores</name>
    <message>
        <source>Deslizadores</source>
        <translation>Sliders</translation>
    </message>
    <message>
        <source>&amp;Magnitud:</source>
        <translation>&amp;Quantity:</translation>
    </message>
    <message>
        <source>&amp;Añadir</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>Un deslizador más para la magnitud elegida (hasta %1)</source>
        <translation>One more slider for the chosen quantity (up to %1)</translation>
    </message>
    <message>
        <source>Elija una magnitud y pulse Añadir: su deslizador la mueve de la décima parte a diez veces su valor, y el estado estacionario sigue al modelo.</source>
        <translation>Choose a quantity and press Add: its slider moves it from a tenth to ten times its value, and the steady state follows the model.</translation>
    </message>
    <message>
        <source>Deslizadores — %1</source>
        <translation>Sliders — %1</translation>
    </message>
    <message>
        <source>«Magnitud»: este modelo no tiene nada que mover.</source>
        <translation>&apos;Quantity&apos;: this model has nothing to move.</translation>
    </message>
    <message>
        <source>Para mover el modelo hace falta que tenga todas sus etapas definidas y que la simulación no esté en marcha.</source>
        <translation>To move the model, it needs every step defined and the simulation must not be running.</translation>
    </message>
    <message>
        <source>«%1»: ya tiene su deslizador.</source>
        <translation>&apos;%1&apos;: it already has a slider.</translation>
    </message>
    <message>
        <source>«Magnitud»: caben %1 deslizadores; quite uno antes.</source>
        <translation>&apos;Quantity&apos;: there is room for %1 sliders; remove one first.</translation>
    </message>
    <message>
        <source>«%1»: vale %2, y un deslizador logarítmico necesita un valor mayor que 0. Cámbielo antes en Cinética o Concentraciones.</source>
        <translation>&apos;%1&apos;: its value is %2, and a logarithmic slider needs a value greater than 0. Change it first in Kinetics or Concentrations.</translation>
    </message>
    <message>
        <source>%1: de %2 a %3, en escala logarítmica</source>
        <translation>%1: from %2 to %3, on a log scale</translation>
    </message>
    <message>
        <source>Escriba un valor de %1 a %2 y pulse Intro</source>
        <translation>Type a value from %1 to %2 and press Enter</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Quita este deslizador (el modelo no cambia)</source>
        <translation>Removes this slider (the model does not change)</translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation>&apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>«%1»: el valor debe estar entre %2 y %3, de la décima parte a diez veces el que tenía al añadir el deslizador.</source>
        <translation>&apos;%1&apos;: the value must be between %2 and %3, from a tenth to ten times the value it had when the slider was added.</translation>
    </message>
    <message>
        <source>Sin estado estacionario en este valor: %1 El modelo se queda con el valor; el último estado estacionario se ha perdido.</source>
        <translation>No steady state at this value: %1 The model keeps the value; the last steady state is lost.</translation>
    </message>
    <message>
        <source>J: sin estado estacionario calculado.</source>
        <translation>J: no steady state calculated.</translation>
    </message>
    <message>
        <source>J = %1</source>
        <translation>J = %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>C^J de cada etapa:</source>
        <translation>C^J of each step:</translation>
    </message>
    <message>
        <source>C^J no definidos.</source>
        <translation>C^J undefined.</translation>
    </message>
    <message>
        <source>C^J no definidos: %1</source>
        <translation>C^J undefined: %1</translation>
    </message>
</context>
<context>
    <name>velunor::TFFlujos</name>
    <message>
        <source>Flujos</source>
        <translation>Fluxes</translation>
    </message>
    <message>
        <source>Reacción</source>
        <translation>Reaction</translation>
    </message>
    <message>
        <source>Vde (-&gt;)</source>
        <translation>Vf (-&gt;)</translation>
    </message>
    <message>
        <source>Viz (&lt;-)</source>
        <translation>Vr (&lt;-)</translation>
    </message>
    <message>
        <source>Flujo</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>neto (-&gt;)</source>
        <translation>flux (-&gt;)</translation>
    </message>
    <message>
        <source>&amp;Aceptar</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Flujo neto (-&gt;)</source>
        <translation>Net flux (-&gt;)</translation>
    </message>
</context>
<context>
    <name>velunor::TFGrafica</name>
    <message>
        <source>Gráfica</source>
        <translation>Plot</translation>
    </message>
    <message>
        <source>Tiempo simulado</source>
        <translation>Simulated time</translation>
    </message>
    <message>
        <source>Concentración</source>
        <translation>Concentration</translation>
    </message>
    <message>
        <source>Flujo neto</source>
        <translation>Net flux</translation>
    </message>
    <message>
        <source>Flujos netos</source>
        <translation>Net fluxes</translation>
    </message>
    <message>
        <source>Escala logarítmica</source>
        <translation>Log scale</translation>
    </message>
    <message>
        <source>Restablecer</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Guardar imagen…</source>
        <translation>Save image…</translation>
    </message>
    <message>
        <source>Exportar CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>%1: tiempo %2; valor %3</source>
        <translation>%1: time %2; value %3</translation>
    </message>
</context>
<context>
    <name>velunor::TFOfertaDemanda</name>
    <message>
        <source>Oferta y demanda</source>
        <translation>Supply and demand</translation>
    </message>
    <message>
        <source>El metabolito en el que se corta la ruta: la oferta son las etapas que lo producen, la demanda las que lo consumen</source>
        <translation>The metabolite at which the pathway is cut: the supply is the steps that produce it, the demand the steps that consume it</translation>
    </message>
    <message>
        <source>&amp;Intermediario:</source>
        <translation>&amp;Intermediate:</translation>
    </message>
    <message>
        <source>La etapa cuya enzima se multiplica por los factores para dibujar las curvas finas</source>
        <translation>The step whose enzyme is multiplied by the factors to draw the thin curves</translation>
    </message>
    <message>
        <source>&amp;Variar la enzima de:</source>
        <translation>&amp;Vary the enzyme of:</translation>
    </message>
    <message>
        <source>Factores separados por «;», por ejemplo 0,5; 2</source>
        <translation>Factors separated by &apos;;&apos;, for example 0.5; 2</translation>
    </message>
    <message>
        <source>&amp;Factores:</source>
        <translation>&amp;Factors:</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>Guardar i&amp;magen…</source>
        <translation>Save i&amp;mage…</translation>
    </message>
    <message>
        <source>E&amp;xportar CSV…</source>
        <translation>E&amp;xport CSV…</translation>
    </message>
    <message>
        <source>En el cruce</source>
        <translation>At the crossing</translation>
    </message>
    <message>
        <source>Fórmula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Ruta</source>
        <translation>Pathway</translation>
    </message>
    <message>
        <source>Diferencia</source>
        <translation>Difference</translation>
    </message>
    <message>
        <source>Etapa</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Bloque</source>
        <translation>Block</translation>
    </message>
    <message>
        <source>ρ = Q/Keq</source>
        <translation>ρ = Q/Keq</translation>
    </message>
    <message>
        <source>Elasticidades y coeficientes de bloque</source>
        <translation>Elasticities and block coefficients</translation>
    </message>
    <message>
        <source>Desequilibrio de cada etapa</source>
        <translation>Disequilibrium of each step</translation>
    </message>
    <message>
        <source>Elija el intermediario y pulse Calcular.</source>
        <translation>Choose the intermediate and press Calculate.</translation>
    </message>
    <message>
        <source>— ninguna</source>
        <translation>— none</translation>
    </message>
    <message>
        <source>Oferta y demanda — %1</source>
        <translation>Supply and demand — %1</translation>
    </message>
    <message>
        <source>El modelo ha cambiado: pulse Calcular.</source>
        <translation>The model has changed: press Calculate.</translation>
    </message>
    <message>
        <source>«Intermediario»: esta ruta no tiene ningún intermediario libre en el que cortarla (hacen falta al menos dos etapas y un metabolito interior que no esté fijo).</source>
        <translation>&apos;Intermediate&apos;: this pathway has no free intermediate to cut it at (it needs at least two steps and an inner metabolite that is not fixed).</translation>
    </message>
    <message>
        <source>etapa %1</source>
        <translation>step %1</translation>
    </message>
    <message>
        <source>etapas %1 a %2</source>
        <translation>steps %1 to %2</translation>
    </message>
    <message>
        <source>Oferta: %1; demanda: %2.</source>
        <translation>Supply: %1; demand: %2.</translation>
    </message>
    <message>
        <source>La ruta entera no tiene estado estacionario: las curvas no se cruzan. %1</source>
        <translation>The whole pathway has no steady state: the curves do not cross. %1</translation>
    </message>
    <message>
        <source>Estado estacionario de la ruta entera: J = %1, %2 = %3 (fuera de los ejes logarítmicos).</source>
        <translation>Steady state of the whole pathway: J = %1, %2 = %3 (outside the logarithmic axes).</translation>
    </message>
    <message>
        <source>Estado estacionario de la ruta entera (el cruce): J = %1, %2 = %3.</source>
        <translation>Steady state of the whole pathway (the crossing): J = %1, %2 = %3.</translation>
    </message>
    <message>
        <source>Sin elasticidades de bloque: %1</source>
        <translation>No block elasticities: %1</translation>
    </message>
    <message>
        <source>C^X demanda = −C^X oferta</source>
        <translation>C^X demand = −C^X supply</translation>
    </message>
    <message>
        <source>Coinciden a 1E-6</source>
        <translation>Agree to 1E-6</translation>
    </message>
    <message>
        <source>Sin ρ: un sustrato o una Keq de 0</source>
        <translation>No ρ: a substrate or a Keq of 0</translation>
    </message>
</context>
<context>
    <name>velunor::TFTitulacion</name>
    <message>
        <source>Titulación</source>
        <translation>Titration</translation>
    </message>
    <message>
        <source>&amp;Etapa:</source>
        <translation>&amp;Step:</translation>
    </message>
    <message>
        <source>&amp;Metabolito:</source>
        <translation>&amp;Metabolite:</translation>
    </message>
    <message>
        <source>Factor &amp;desde ×</source>
        <translation>Factor &amp;from ×</translation>
    </message>
    <message>
        <source>&amp;hasta ×</source>
        <translation>&amp;to ×</translation>
    </message>
    <message>
        <source>&amp;Puntos:</source>
        <translation>&amp;Points:</translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>ln J</source>
        <translation>ln J</translation>
    </message>
    <message>
        <source>tangente en ×1 (C^J)</source>
        <translation>tangent at ×1 (C^J)</translation>
    </message>
    <message>
        <source>&amp;Recorrer la curva:</source>
        <translation>&amp;Walk the curve:</translation>
    </message>
    <message>
        <source>Factor «%1»: %2</source>
        <translation>Factor &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>El factor «%1» debe ser mayor que 0.</source>
        <translation>The factor &apos;%1&apos; must be greater than 0.</translation>
    </message>
    <message>
        <source>desde</source>
        <translation>from</translation>
    </message>
    <message>
        <source>hasta</source>
        <translation>to</translation>
    </message>
    <message>
        <source>El factor «desde» debe ser menor que el factor «hasta».</source>
        <translation>The factor &apos;from&apos; must be less than the factor &apos;to&apos;.</translation>
    </message>
    <message>
        <source>Número de puntos: %1</source>
        <translation>Number of points: %1</translation>
    </message>
    <message>
        <source>El número de puntos debe estar entre 2 y 500.</source>
        <translation>The number of points must be between 2 and 500.</translation>
    </message>
    <message>
        <source>Elige una etapa.</source>
        <translation>Choose a step.</translation>
    </message>
    <message>
        <source>Titulación — %1</source>
        <translation>Titration — %1</translation>
    </message>
    <message>
        <source>Calculando los estados estacionarios…</source>
        <translation>Computing the steady states…</translation>
    </message>
    <message>
        <source>No se pudo calcular: %1</source>
        <translation>Could not compute: %1</translation>
    </message>
    <message>
        <source>ln [%1]</source>
        <translation>ln [%1]</translation>
    </message>
    <message>
        <source>ln (factor de la enzima de %1 = %2)</source>
        <translation>ln (enzyme factor of %1 = %2)</translation>
    </message>
    <message>
        <source>pendiente en el punto de referencia: %1 %2</source>
        <translation>slope at the reference point: %1 %2</translation>
    </message>
    <message>
        <source>tangente en ×1 (%1)</source>
        <translation>tangent at ×1 (%1)</translation>
    </message>
    <message>
        <source>pendiente en el punto de referencia = %1 = %2</source>
        <translation>slope at the reference point = %1 = %2</translation>
    </message>
    <message>
        <source>Sin estado estacionario en el punto de referencia (×1): %1</source>
        <translation>No steady state at the reference point (×1): %1</translation>
    </message>
    <message>
        <source>Sin estado estacionario en: %1.</source>
        <translation>No steady state at: %1.</translation>
    </message>
    <message>
        <source>Sin estado estacionario en: %1 — %2</source>
        <translation>No steady state at: %1 — %2</translation>
    </message>
    <message>
        <source>Flujo nulo o negativo (sin logaritmo) en: %1</source>
        <translation>Zero or negative flux (no logarithm) at: %1</translation>
    </message>
    <message>
        <source>Factor %1   J = %2   pendiente local = %3</source>
        <translation>Factor %1   J = %2   local slope = %3</translation>
    </message>
</context>
<context>
    <name>velunor::TForm1</name>
    <message>
        <source>Ajusta la ventana a una pantalla de 800×600, como la de un proyector pequeño: lo que no cabe se ve con las barras de desplazamiento</source>
        <translation>Fits the window to an 800×600 screen, like a small projector&apos;s: what does not fit is reached with the scroll bars</translation>
    </message>
    <message>
        <source>Ajusta la ventana a una pantalla de 1024×768: lo que no cabe se ve con las barras de desplazamiento</source>
        <translation>Fits the window to a 1024×768 screen: what does not fit is reached with the scroll bars</translation>
    </message>
    <message>
        <source>Devuelve la ventana a su tamaño normal, tanto como quepa en esta pantalla</source>
        <translation>Gives the window back its normal size, as far as this screen allows</translation>
    </message>
    <message>
        <source>modelo sin guardar</source>
        <translation>unsaved model</translation>
    </message>
    <message>
        <source>¿Guardar los cambios del modelo?</source>
        <translation>Save the changes to the model?</translation>
    </message>
    <message>
        <source>¿Guardar los cambios de «%1»?</source>
        <translation>Save the changes to &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>integración y Newton</source>
        <translation>integration and Newton</translation>
    </message>
    <message>
        <source>método de Newton</source>
        <translation>Newton&apos;s method</translation>
    </message>
    <message>
        <source>inestable</source>
        <translation>unstable</translation>
    </message>
    <message>
        <source>estable</source>
        <translation>stable</translation>
    </message>
    <message>
        <source>inestable (nodo)</source>
        <translation>unstable (node)</translation>
    </message>
    <message>
        <source>estable (nodo)</source>
        <translation>stable (node)</translation>
    </message>
    <message>
        <source>inestable (foco)</source>
        <translation>unstable (focus)</translation>
    </message>
    <message>
        <source>estable (foco)</source>
        <translation>stable (focus)</translation>
    </message>
    <message>
        <source>Estado estacionario calculado (%1): %2.</source>
        <translation>Steady state calculated (%1): %2.</translation>
    </message>
    <message>
        <source>El formato %1 no guarda el coeficiente de Hill: la etapa %2 pasaría de nH = %3 a nH = %4.</source>
        <translation>The %1 format does not keep the Hill coefficient: step %2 would go from nH = %3 to nH = %4.</translation>
    </message>
    <message>
        <source>El formato %1 no guarda entero el nombre de la etapa %2: %3 pasaría a ser %4.</source>
        <translation>The %1 format does not keep the whole name of step %2: %3 would become %4.</translation>
    </message>
    <message>
        <source>El formato %1 no guarda %2 de la etapa %3: pasaría de %4 a %5.</source>
        <translation>The %1 format does not keep %2 of step %3: it would go from %4 to %5.</translation>
    </message>
    <message>
        <source>¿Guardarlo como JSON?</source>
        <translation>Save it as JSON?</translation>
    </message>
    <message>
        <source>Guardar como &amp;JSON</source>
        <translation>Save as &amp;JSON</translation>
    </message>
    <message>
        <source>Guardar %1 &amp;igualmente</source>
        <translation>Save %1 &amp;anyway</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Quieres reemplazarlo?</source>
        <translation>&apos;%1&apos; already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Edició&amp;n</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Deshacer: %1</source>
        <translation>&amp;Undo: %1</translation>
    </message>
    <message>
        <source>&amp;Rehacer: %1</source>
        <translation>&amp;Redo: %1</translation>
    </message>
    <message>
        <source>&amp;Barrido de un parámetro…</source>
        <translation>Parameter &amp;scan…</translation>
    </message>
    <message>
        <source>Para calcular hace falta un modelo con todas sus etapas definidas y que la simulación no esté en marcha.</source>
        <translation>To calculate, the model needs every step defined and the simulation must not be running.</translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Velunor se abrirá en %1 la próxima vez que empiece.
¿Quieres cerrarlo y abrirlo ahora en ese idioma?</source>
        <translation>Velunor will open in %1 the next time it starts.
Do you want to close it and open it in that language now?</translation>
    </message>
    <message>
        <source>No se pudo volver a abrir Velunor. Ábralo de nuevo usted mismo: se abrirá en el idioma elegido.</source>
        <translation>Velunor could not be opened again. Open it yourself: it will open in the language chosen.</translation>
    </message>
    <message>
        <source> Modelización de rutas lineales </source>
        <translation> Modelling linear pathways </translation>
    </message>
    <message>
        <source>¿Quieres salir del programa?</source>
        <translation>Do you want to exit the program?</translation>
    </message>
    <message>
        <source>No se pueden guardar modelos: %1</source>
        <translation>Models cannot be saved: %1</translation>
    </message>
    <message>
        <source>No se pueden abrir modelos: %1</source>
        <translation>Models cannot be opened: %1</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Guardar &amp;como...</source>
        <translation>Save &amp;as...</translation>
    </message>
    <message>
        <source>&amp;Empezar</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Terminar</source>
        <translation>Fi&amp;nish</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Acerca de...</source>
        <translation>About...</translation>
    </message>
    <message>
        <source>Exportar SBML…</source>
        <translation>Export SBML…</translation>
    </message>
    <message>
        <source>Importar SBML…</source>
        <translation>Import SBML…</translation>
    </message>
    <message>
        <source>Guía de Velunor</source>
        <translation>Velunor Guide</translation>
    </message>
    <message>
        <source>Archivo</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abrir un modelo guardado</source>
        <translation>Open a saved model</translation>
    </message>
    <message>
        <source>Guardar como</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Guardar el modelo actual (Ctrl+G)</source>
        <translation>Save the current model (Ctrl+G)</translation>
    </message>
    <message>
        <source>P&amp;redet.</source>
        <translation>Defa&amp;ult</translation>
    </message>
    <message>
        <source>Tiempo:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>Nº etapas:</source>
        <translation>Steps:</translation>
    </message>
    <message>
        <source>C&amp;inética</source>
        <translation>K&amp;inetics</translation>
    </message>
    <message>
        <source>C&amp;oncentraciones</source>
        <translation>C&amp;oncentrations</translation>
    </message>
    <message>
        <source>Tie&amp;mpo</source>
        <translation>Ti&amp;me</translation>
    </message>
    <message>
        <source>&amp;Flujos</source>
        <translation>&amp;Fluxes</translation>
    </message>
    <message>
        <source>Coef.Elas.yCtrl.</source>
        <translation>Elas.Ctrl.Coef.</translation>
    </message>
    <message>
        <source>Est&amp;acionario</source>
        <translation>Ste&amp;ady state</translation>
    </message>
    <message>
        <source>Calcular el estado estacionario desde las concentraciones actuales</source>
        <translation>Calculate the steady state from the current concentrations</translation>
    </message>
    <message>
        <source>&amp;Gráfica</source>
        <translation>P&amp;lot</translation>
    </message>
    <message>
        <source>--- ESTADO ESTACIONARIO ---</source>
        <translation>--- STEADY STATE ---</translation>
    </message>
    <message>
        <source>Vde</source>
        <translation>Vf</translation>
    </message>
    <message>
        <source>Flujo</source>
        <translation>Flux</translation>
    </message>
    <message>
        <source>Viz</source>
        <translation>Vr</translation>
    </message>
    <message>
        <source>Conc</source>
        <translation>Conc</translation>
    </message>
    <message>
        <source>&amp;Detener</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>Acti&amp;var Paso A Paso</source>
        <translation>Step Mo&amp;de On</translation>
    </message>
    <message>
        <source>&amp;Paso</source>
        <translation>Ste&amp;p</translation>
    </message>
    <message>
        <source>Velocidad</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>Enseñan&amp;za</source>
        <translation>Teachin&amp;g</translation>
    </message>
    <message>
        <source>Predecir y comprobar…</source>
        <translation>&amp;Predict and check…</translation>
    </message>
    <message>
        <source>Titulación de una enzima…</source>
        <translation>Enzyme &amp;titration…</translation>
    </message>
    <message>
        <source>&amp;Deslizadores…</source>
        <translation>S&amp;liders…</translation>
    </message>
    <message>
        <source>&amp;Oferta y demanda…</source>
        <translation>Supply and &amp;demand…</translation>
    </message>
    <message>
        <source>Titulación — %1</source>
        <translation>Titration — %1</translation>
    </message>
    <message>
        <source>&amp;Continuar</source>
        <translation>&amp;Continue</translation>
    </message>
    <message>
        <source>Desacti&amp;var Paso A Paso</source>
        <translation>Step Mo&amp;de Off</translation>
    </message>
    <message>
        <source>[-&gt; Infinito]</source>
        <translation>[-&gt; Infinity]</translation>
    </message>
    <message>
        <source>Exportar &amp;informe…</source>
        <translation>Export &amp;report…</translation>
    </message>
    <message>
        <source>&amp;Imprimir…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>No se pudo preparar el informe en PDF.</source>
        <translation>The PDF report could not be prepared.</translation>
    </message>
    <message>
        <source>Informe de la práctica</source>
        <translation>Practical report</translation>
    </message>
    <message>
        <source>Imprimir el informe</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>No se pudo empezar a imprimir en «%1».</source>
        <translation>Printing on &apos;%1&apos; could not start.</translation>
    </message>
    <message>
        <source>d &apos;de&apos; MMMM &apos;de&apos; yyyy, HH:mm</source>
        <translation>d MMMM yyyy, HH:mm</translation>
    </message>
    <message>
        <source>informe.pdf</source>
        <translation>report.pdf</translation>
    </message>
    <message>
        <source>neto</source>
        <translation>(net)</translation>
    </message>
</context>
<context>
    <name>velunor::TablasCoeficientes</name>
    <message>
        <source>Coeficientes de elasticidad ε&lt;sup&gt;i&lt;/sup&gt;&lt;sub&gt;[X]&lt;/sub&gt; &lt;span style=&quot;font-weight:normal; color:#000000&quot;&gt;(fila: etapa i; columna: metabolito X)&lt;/span&gt;</source>
        <translation>Elasticity coefficients ε&lt;sup&gt;i&lt;/sup&gt;&lt;sub&gt;[X]&lt;/sub&gt; &lt;span style=&quot;font-weight:normal; color:#000000&quot;&gt;(row: step i; column: metabolite X)&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Coeficientes de control de flujo C&lt;sup&gt;&lt;i&gt;J&lt;/i&gt;&lt;/sup&gt;&lt;sub&gt;i&lt;/sub&gt; &lt;span style=&quot;font-weight:normal; color:#000000&quot;&gt;(&lt;i&gt;J&lt;/i&gt;: el flujo; columna: etapa i)&lt;/span&gt;</source>
        <translation>Flux control coefficients C&lt;sup&gt;&lt;i&gt;J&lt;/i&gt;&lt;/sup&gt;&lt;sub&gt;i&lt;/sub&gt; &lt;span style=&quot;font-weight:normal; color:#000000&quot;&gt;(&lt;i&gt;J&lt;/i&gt;: the flux; column: step i)&lt;/span&gt;</translation>
    </message>
    <message>
        <source>Coeficientes de control de concentración C&lt;sup&gt;[X]&lt;/sup&gt;&lt;sub&gt;i&lt;/sub&gt; &lt;span style=&quot;font-weight:normal; color:#000000&quot;&gt;(fila: metabolito X; columna: etapa i)&lt;/span&gt;</source>
        <translation>Concentration control coefficients C&lt;sup&gt;[X]&lt;/sup&gt;&lt;sub&gt;i&lt;/sub&gt; &lt;span style=&quot;font-weight:normal; color:#000000&quot;&gt;(row: metabolite X; column: step i)&lt;/span&gt;</translation>
    </message>
</context>
</TS>
