<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>ArchivoModelo</name>
    <message>
        <source>%1 no es un modelo de Velunor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 está dañado y no se puede leer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la fila %1 no tiene efector elegido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la etapa %1 no tiene efector elegido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la fila %1 tiene como efector el metabolito %2, que no existe en un modelo de %3 etapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la fila %1 tiene como efector el metabolito %2, que no existe en un modelo de %3 etapas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la etapa %1 tiene como efector el metabolito %2, que no existe en un modelo de %3 etapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la etapa %1 tiene como efector el metabolito %2, que no existe en un modelo de %3 etapas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay ningún modelo que guardar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede guardar el modelo: la etapa %1 tiene una ley de velocidad desconocida: «%2».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede guardar el modelo: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede guardar el modelo: %1, que no es un número.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 está protegido con contraseña y Velunor no puede leerlo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 está escrito en una página de códigos que Velunor no lee.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 está dañado: le faltan datos (quizá se copió a medias).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el archivo tiene 0 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 está vacío.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no es un archivo de modelo: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiene %1 filas y un modelo tiene de 2 a 10 (de 1 a 9 etapas)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no tiene ninguna etapa.</source>
        <translation type="unfinished">%1 has no steps.</translation>
    </message>
    <message>
        <source>%1 tiene %2 etapas y una ruta de Velunor tiene de 1 a %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la fila %1 tiene una ley de velocidad desconocida: «%2»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tiene en la etapa %2 una ley de velocidad que Velunor no conoce («%3»).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no tiene elegido el efector de la etapa %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tiene en la etapa %2 un efector que no está en la ruta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un número de la tabla no es finito: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tiene un valor que no es un número: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ArchivoParadox</name>
    <message>
        <source>la cabecera de la tabla está dañada (un nombre de la cabecera no termina)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cabecera de la tabla está dañada (es más corta de lo que dicen sus campos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no es una tabla Paradox (el archivo es demasiado corto)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no es una tabla de datos Paradox (tipo de archivo %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no es una tabla Paradox de un nivel conocido (versión %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la tabla está cifrada con contraseña</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la tabla quedó marcada como modificada y necesita reparación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cabecera de la tabla está dañada (tamaño de bloque %1 KB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cabecera de la tabla está dañada (tamaño de cabecera %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cabecera ocupa %1 bytes y el archivo solo tiene %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la página de códigos %1 de la tabla no está admitida (solo 437, 850 y 1252)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cabecera de la tabla está dañada (%1 campos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cabecera de la tabla está dañada (campo de tipo %1 y tamaño %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cabecera de la tabla está dañada (el tamaño de registro %1 no corresponde a sus campos)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cabecera de la tabla está dañada (un nombre de campo no se puede leer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cabecera de la tabla está dañada (no corresponde a la tabla)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cabecera dice que hay %1 bloque de datos y el archivo solo tiene %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cabecera dice que hay %1 bloques de datos y el archivo solo tiene %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cabecera dice que hay %1 filas y los bloques no pueden tenerlas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cadena de bloques de datos de la tabla está dañada</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un bloque de datos de la tabla está dañado</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>los bloques de la tabla tienen más filas de las que dice la cabecera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la cabecera dice que hay %1 filas y los bloques tienen %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no se puede escribir una tabla con esa definición</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la tabla tiene demasiadas filas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>los nombres de la tabla no caben en su cabecera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el nombre de la tabla no se puede escribir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el nombre de columna «%1» no se puede escribir</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Archivos</name>
    <message>
        <source>no existe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no hay permiso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el disco está lleno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>se ha superado la cuota de disco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el sistema de archivos es de solo lectura</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>es una carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una parte de la ruta no es una carpeta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el nombre es demasiado largo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error de entrada/salida del disco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>está en otro sistema de archivos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error del sistema %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no se puede leer: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo escribir «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no se puede escribir: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: no es un archivo normal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no es un archivo que se pueda abrir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo leer «%1»: tiene %2 bytes, más de los %3 que puede tener un modelo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 es demasiado grande para ser un modelo de Velunor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo escribir «%2»: el archivo es de solo lectura.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo escribir «%2»: el archivo no tiene permiso de escritura para este usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo escribir «%2»: el archivo está en un sistema de archivos de solo lectura.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo escribir «%2»: el archivo no se puede escribir: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo escribir «%2»: su carpeta «%3» es de solo lectura.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo escribir «%2»: su carpeta «%3» no tiene permiso de escritura para este usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo escribir «%2»: su carpeta «%3» está en un sistema de archivos de solo lectura.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo escribir «%2»: su carpeta «%3» no se puede escribir: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialogos</name>
    <message>
        <source>&amp;Guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorAlmacen</name>
    <message>
        <source>%1 no se puede abrir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ErrorNumerico</name>
    <message>
        <source>El cálculo produce una división por cero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El cálculo produce un número demasiado grande.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El cálculo produce una operación no válida.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Formatos</name>
    <message>
        <source>«%1» no es un número válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» no es un número entero válido.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IdiomaLote</name>
    <message>
        <source>«%1» no es un idioma del programa (es, en)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Leyes</name>
    <message>
        <source>Michaelis-Menten (Reversible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Michaelis-Menten (Irreversible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activación alostérica (Irreversible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flujo constante (Irreversible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acción de masas (Irreversible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhibición no comp. (Irreversible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhibición comp. (Reversible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhibición no comp. (Reversible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coop. Hill (Irreversible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inh. exceso sustrato (Irreversible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhibición comp. (Irreversible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inhibición alost. (Reversible)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LeyesVelocidad</name>
    <message>
        <source>su ley de velocidad no es ninguna de las doce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 es 0 y produce una división por cero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 es 0 y produce una operación no válida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la concentración de %1 es negativa y nH no es entero, lo que produce una división por cero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la concentración de %1 es negativa y nH no es entero, lo que produce una operación no válida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la concentración de %1 es negativa y nH no es entero, lo que produce un número demasiado grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S0,5 es negativo y nH no es entero, lo que produce una división por cero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S0,5 es negativo y nH no es entero, lo que produce una operación no válida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S0,5 es negativo y nH no es entero, lo que produce un número demasiado grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la concentración de %1 es 0 y nH es negativo, lo que produce una división por cero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la concentración de %1 es 0 y nH es negativo, lo que produce una operación no válida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la concentración de %1 es 0 y nH es negativo, lo que produce un número demasiado grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S0,5 es 0 y nH es negativo, lo que produce una división por cero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S0,5 es 0 y nH es negativo, lo que produce una operación no válida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S0,5 es 0 y nH es negativo, lo que produce un número demasiado grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la concentración de %1 entre Ki es negativa y nH no es entero, lo que produce una división por cero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la concentración de %1 entre Ki es negativa y nH no es entero, lo que produce una operación no válida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la concentración de %1 entre Ki es negativa y nH no es entero, lo que produce un número demasiado grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km -&gt; más la concentración de %1 es 0 y produce una división por cero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km -&gt; más la concentración de %1 es 0 y produce una operación no válida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km -&gt; más la concentración de %1 es 0 y produce un número demasiado grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sus valores producen un número demasiado grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el denominador de su ley es 0 y produce una división por cero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el denominador de su ley es 0 y produce una operación no válida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La etapa %1 no tiene una ley de velocidad válida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El efector de la etapa %1 no es un metabolito de la ruta.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Modelo</name>
    <message>
        <source>la etapa %1 tiene %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el metabolito %1 tiene %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vmax -&gt; es 0 y produce una división por cero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vmax -&gt; es 0 y produce un número demasiado grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vmax -&gt; es 0 y produce una operación no válida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km -&gt;, Keq y Vmax &lt;- producen una división por cero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km -&gt;, Keq y Vmax &lt;- producen un número demasiado grande</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km -&gt;, Keq y Vmax &lt;- producen una operación no válida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La etapa %1 no se puede evaluar: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Km &lt;- no se puede calcular: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModeloJson</name>
    <message>
        <source>%1 no es un modelo de Velunor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tiene en la etapa %2 un dato que Velunor no puede usar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tiene en el metabolito %2 un dato que Velunor no puede usar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clave desconocida &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>se esperaba un objeto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no es un número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no es un número finito</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no es un texto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no es un JSON válido (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no es un documento JSON válido (línea %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no es un documento JSON válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el modelo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>se esperaba &quot;velunor-model&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 es de una versión del formato de modelos de Velunor que este programa no conoce.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>se esperaba la versión 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no tiene la lista de etapas de la ruta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>se esperaba una lista de etapas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no tiene la lista de metabolitos de la ruta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>se esperaba una lista de metabolitos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no tiene ninguna etapa.</source>
        <translation>%1 has no steps.</translation>
    </message>
    <message>
        <source>%1 tiene %2 etapas y una ruta de Velunor tiene de 1 a %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una ruta tiene de 1 a %1 etapas, no %2</source>
        <translation>a pathway has 1 to %1 steps, not %2</translation>
    </message>
    <message>
        <source>%1 tiene %2 metabolitos y una ruta de %3 etapa tiene %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tiene %2 metabolitos y una ruta de %3 etapas tiene %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>una ruta de %1 etapas tiene %2 metabolitos, no %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no dice la ley de velocidad de la etapa %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 tiene en la etapa %2 una ley de velocidad que Velunor no conoce («%3»).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta la ley de velocidad</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ley de velocidad desconocida &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la etiqueta tiene un carácter nulo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la ley &quot;%1&quot; no tiene efector</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; no es un metabolito de la ruta (A a %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>esta ley se inhibe con su propio sustrato, %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no dice la concentración inicial del metabolito %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta la concentración inicial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>se esperaba true o false</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay ningún modelo que guardar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede guardar el modelo: la etapa %1 no tiene ley de velocidad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede guardar el modelo: la etapa %1 tiene una ley de velocidad desconocida: «%2».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede guardar el modelo: la etapa %1 no tiene efector elegido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede guardar el modelo: la etapa %1 tiene como efector el metabolito %2, que no existe.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede guardar el modelo: la etiqueta de la etapa %1 tiene un carácter nulo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede guardar el modelo: %1, que no es un número.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ModeloSbml</name>
    <message>
        <source>El efector de la etapa %1 no es un metabolito de la ruta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sin identificador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no es un documento SBML válido (línea %2).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo no es un XML bien formado (línea %1): %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo no es un SBML válido (línea %1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La reacción %1 no forma parte de una cadena lineal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La reacción %1 tiene una estequiometría distinta de 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El parámetro %1 de la reacción %2 no tiene valor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo no contiene ningún modelo SBML.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 es un documento SBML sin ningún modelo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las funciones del modelo no se pueden sustituir en sus leyes cinéticas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El modelo tiene reglas, que Velunor no admite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El modelo tiene eventos, que Velunor no admite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El modelo tiene asignaciones iniciales, que Velunor no admite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El modelo tiene %1 reacciones y una ruta tiene de 1 a %2 etapas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La especie %1 no forma parte de la cadena lineal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La especie %1 no está definida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El compartimento %1 de la especie %2 no tiene volumen 1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La especie %1 no tiene concentración inicial.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La concentración inicial de la especie %1 no es un número finito.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La reacción %1 no tiene ley cinética.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La ley cinética de %1 no es una de las doce de Velunor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El valor de %1 en la reacción %2 no es un número finito.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un valor del modelo no es un número finito: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No hay ningún modelo que exportar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede exportar el modelo: %1, que no es un número.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La etapa %1 no tiene una ley de velocidad válida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo escribir el documento SBML.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo es demasiado grande para un modelo SBML (más de %1 MB).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 es demasiado grande para ser un modelo de Velunor.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El archivo no se puede leer como SBML.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no es un documento SBML válido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 es un documento SBML, pero no una ruta que Velunor pueda abrir.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Modelos</name>
    <message>
        <source>No se puede crear una carpeta temporal: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede guardar el modelo: la etapa %1 no tiene ley de velocidad.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede guardar el modelo como .lin: la etiqueta «%1» de la etapa %2 tiene letras que un archivo .lin no puede escribir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el formato %1 no guarda el coeficiente de Hill: la etapa %2 pasa de %3 = %4 a %3 = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el formato %1 no guarda otro efector que el propio sustrato en la inhibición por exceso de sustrato: la etapa %2 pasa de %3 = %4 a %3 = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el formato %1 no guarda el parámetro %3: la etapa %2 pasa de %3 = %4 a %3 = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el formato %1 no guarda los caracteres de control de la etiqueta de una etapa: la etapa %2 pasa de %3 = %4 a %3 = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el formato %1 no guarda una etiqueta vacía: la etapa %2 pasa de %3 = %4 a %3 = %5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>el formato %1 no guarda la etiqueta entera de una etapa: la etapa %2 pasa de %3 = %4 a %3 = %5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MotorSimulacion</name>
    <message>
        <source>El paso de tiempo no se puede calcular en la etapa %1: %2 vale %3 y su velocidad neta %4, lo que produce una división por cero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El paso de tiempo no se puede calcular en la etapa %1: %2 vale %3 y su velocidad neta %4, lo que produce un número demasiado grande.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El paso de tiempo no se puede calcular en la etapa %1: %2 vale %3 y su velocidad neta %4, lo que produce una operación no válida.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 se ha agotado: la etapa %2 pide más de lo que le llega.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La etapa %1 no se puede evaluar: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las concentraciones de la iteración %1 no se pueden calcular: producen una división por cero.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las concentraciones de la iteración %1 no se pueden calcular: producen un número demasiado grande.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Las concentraciones de la iteración %1 no se pueden calcular: producen una operación no válida.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tabla</name>
    <message>
        <source>su columna «%1» no es de texto de %2 carácter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>su columna «%1» no es de texto de %2 caracteres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>su columna «%1» no es de número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>su columna «%1» no es de entero corto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tiene %1 columnas y debería tener %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>su columna %1 es «%2» y debería ser «%3»</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>La tabla «%1» no se puede leer: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no tiene las columnas de esta tabla: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la columna «%1» de la fila %2 tiene un texto que no es válido en la página de códigos %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>la fila %1 de la tabla tiene un texto que no se puede pasar a la página de códigos 1252</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El texto «%1» de la columna «%2» no se puede escribir en la página de códigos %3 de la tabla.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El valor %1 no cabe en la columna «%2» (de -32767 a 32767).</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TablaModelos</name>
    <message>
        <source>No se encuentra la carpeta de datos del usuario: ni XDG_DATA_HOME ni HOME están definidas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo crear la carpeta de datos «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede escribir en la carpeta de datos «%2»: es de solo lectura.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede escribir en la carpeta de datos «%2»: no tiene permiso de escritura para este usuario.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede escribir en la carpeta de datos «%2»: está en un sistema de archivos de solo lectura.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede escribir en la carpeta de datos «%2»: no se puede escribir: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se puede escribir en la carpeta de datos «%1»: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velunor::MapaBarrido</name>
    <message>
        <source>sin estado estacionario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: J = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: sin estado estacionario. %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velunor::TFBarrido</name>
    <message>
        <source>Barrido de un parámetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;arámetro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Desde:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Hasta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Puntos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escala &amp;logarítmica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mapa con:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Un mapa de colores del flujo con un segundo parámetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D&amp;esde:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Has&amp;ta:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;untos:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escala logarítmica</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Junto al flujo:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Calcular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar &amp;imagen…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xportar CSV…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elija el parámetro y el intervalo y pulse Calcular.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 de la etapa %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enzima de la etapa %1 (factor)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concentración de %1 (fija)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>—</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Concentración [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coeficiente de control C^J de %1 = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«Parámetro%1»: este modelo no tiene nada que barrer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1»: el valor debe ser un número finito.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1»: el valor no puede ser negativo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1»: en escala logarítmica el valor debe ser mayor que 0 (la lineal admite el 0).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desde</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hasta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«Hasta%1»: el valor debe ser mayor que el de «Desde%1».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«Puntos%1»: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«Puntos%1»: el número de puntos debe estar entre 2 y %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barrido de un parámetro — %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El modelo ha cambiado: pulse Calcular.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sin estado estacionario</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sin estado estacionario de %1 a %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flujo nulo o negativo (sin logaritmo) en: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: R no definido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tangente de %1 (pendiente R)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: R = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El valor del modelo (%1) queda fuera del intervalo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El modelo no tiene estado estacionario en su propio valor (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coeficientes de respuesta en el valor del modelo (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (2.º)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>velunor::TForm1</name>
    <message>
        <source>Ajusta la ventana a una pantalla de 800×600, como la de un proyector pequeño: lo que no cabe se ve con las barras de desplazamiento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ajusta la ventana a una pantalla de 1024×768: lo que no cabe se ve con las barras de desplazamiento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Devuelve la ventana a su tamaño normal, tanto como quepa en esta pantalla</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modelo sin guardar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Guardar los cambios del modelo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Guardar los cambios de «%1»?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>integración y Newton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>método de Newton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inestable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inestable (nodo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estable (nodo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inestable (foco)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>estable (foco)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Estado estacionario calculado (%1): %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El formato %1 no guarda el coeficiente de Hill: la etapa %2 pasaría de nH = %3 a nH = %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El formato %1 no guarda entero el nombre de la etapa %2: %3 pasaría a ser %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>El formato %1 no guarda %2 de la etapa %3: pasaría de %4 a %5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>¿Guardarlo como JSON?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar como &amp;JSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Guardar %1 &amp;igualmente</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>«%1» ya existe. ¿Quieres reemplazarlo?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edició&amp;n</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Deshacer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rehacer: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Barrido de un parámetro…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para calcular hace falta un modelo con todas sus etapas definidas y que la simulación no esté en marcha.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Idioma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Velunor se abrirá en %1 la próxima vez que empiece.
¿Quieres cerrarlo y abrirlo ahora en ese idioma?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No se pudo volver a abrir Velunor. Ábralo de nuevo usted mismo: se abrirá en el idioma elegido.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
