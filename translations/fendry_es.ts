<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>QObject</name>
    <message>
        <source>The table file %1 could not be written (%2).</source>
        <translation>No se pudo escribir el archivo de tabla %1 (%2).</translation>
    </message>
    <message>
        <source>(No Suggestions)</source>
        <translation>(Sin sugerencias)</translation>
    </message>
    <message>
        <source>Add to Dictionary</source>
        <translation>Añadir al diccionario</translation>
    </message>
    <message>
        <source>Ignore All</source>
        <translation>Ignorar todo</translation>
    </message>
    <message>
        <source>Spelling Language</source>
        <translation>Idioma de la ortografía</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Control or text-direction characters were taken out of %1</source>
        <translation>Se quitaron caracteres de control o de dirección del texto de %1</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>“%1” is not an e-mail address</source>
        <translation>«%1» no es una dirección de correo</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página personal</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Home fax</source>
        <translation>Fax de casa</translation>
    </message>
    <message>
        <source>Work fax</source>
        <translation>Fax del trabajo</translation>
    </message>
    <message>
        <source>Other fax</source>
        <translation>Otro fax</translation>
    </message>
    <message>
        <source>Pager</source>
        <translation>Buscapersonas</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Aniversario</translation>
    </message>
    <message>
        <source>Spouse</source>
        <translation>Cónyuge</translation>
    </message>
    <message>
        <source>Child</source>
        <translation>Hijo/a</translation>
    </message>
    <message>
        <source>Mother</source>
        <translation>Madre</translation>
    </message>
    <message>
        <source>Father</source>
        <translation>Padre</translation>
    </message>
    <message>
        <source>Parent</source>
        <translation>Padre o madre</translation>
    </message>
    <message>
        <source>Brother</source>
        <translation>Hermano</translation>
    </message>
    <message>
        <source>Sister</source>
        <translation>Hermana</translation>
    </message>
    <message>
        <source>Friend</source>
        <translation>Amigo/a</translation>
    </message>
    <message>
        <source>Manager</source>
        <translation>Jefe/a</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Asistente</translation>
    </message>
    <message>
        <source>Partner</source>
        <translation>Pareja</translation>
    </message>
    <message>
        <source>School</source>
        <translation>Escuela</translation>
    </message>
    <message>
        <source>same e-mail</source>
        <translation>mismo correo</translation>
    </message>
    <message>
        <source>same name</source>
        <translation>mismo nombre</translation>
    </message>
    <message>
        <source>The contacts could not be written to %1: %2. Choose another folder or file name.</source>
        <translation>No se pudieron escribir los contactos en %1: %2. Elija otra carpeta u otro nombre de archivo.</translation>
    </message>
    <message>
        <source>1 contact added</source>
        <translation>1 contacto añadido</translation>
    </message>
    <message>
        <source>%1 contacts added</source>
        <translation>%1 contactos añadidos</translation>
    </message>
    <message>
        <source>%1, %2 updated, %3 deleted, %4 kept as they were.</source>
        <translation>%1, %2 actualizados, %3 eliminados, %4 sin cambios.</translation>
    </message>
    <message>
        <source>%1, %2 updated, %3 skipped.</source>
        <translation>%1, %2 actualizados, %3 omitidos.</translation>
    </message>
    <message>
        <source>The file %1 could not be opened: %2. Nothing was imported.</source>
        <translation>No se pudo abrir el archivo %1: %2. No se importó nada.</translation>
    </message>
    <message>
        <source>It is neither a vCard file nor a CSV file with a header row.</source>
        <translation>No es un archivo vCard ni un archivo CSV con fila de encabezado.</translation>
    </message>
    <message>
        <source>%1 cannot be imported. %2 Nothing was imported.</source>
        <translation>%1 no se puede importar. %2 No se importó nada.</translation>
    </message>
    <message>
        <source>The same e-mail address as the contact on line %1 of the file</source>
        <translation>La misma dirección de correo que el contacto de la línea %1 del archivo</translation>
    </message>
    <message>
        <source>The same name as the contact on line %1 of the file</source>
        <translation>El mismo nombre que el contacto de la línea %1 del archivo</translation>
    </message>
    <message>
        <source>The contacts could not be stored: %1 Nothing was imported.</source>
        <translation>No se pudieron guardar los contactos: %1 No se importó nada.</translation>
    </message>
    <message>
        <source>The photo could not be read as a picture</source>
        <translation>La foto no se pudo leer como imagen</translation>
    </message>
    <message>
        <source>The photo is too large to be shown (%1 × %2 pixels)</source>
        <translation>La foto es demasiado grande para mostrarla (%1 × %2 píxeles)</translation>
    </message>
    <message>
        <source>The photo is cut short</source>
        <translation>La foto está incompleta</translation>
    </message>
    <message>
        <source>The photo file %1 was not found</source>
        <translation>No se encontró el archivo de foto %1</translation>
    </message>
    <message>
        <source>The photo file %1 is not a picture that can be used</source>
        <translation>El archivo de foto %1 no es una imagen que se pueda usar</translation>
    </message>
    <message>
        <source>The photo file %1 could not be read</source>
        <translation>No se pudo leer el archivo de foto %1</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Middle name (added to the first name)</source>
        <translation>Segundo nombre (se añade al nombre)</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Whole name (split into first and last)</source>
        <translation>Nombre completo (se separa en nombre y apellido)</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Home phone</source>
        <translation>Teléfono de casa</translation>
    </message>
    <message>
        <source>Work phone</source>
        <translation>Teléfono del trabajo</translation>
    </message>
    <message>
        <source>Cell phone</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Address (all of it)</source>
        <translation>Dirección (completa)</translation>
    </message>
    <message>
        <source>Address: street</source>
        <translation>Dirección: calle</translation>
    </message>
    <message>
        <source>Address: town or city</source>
        <translation>Dirección: localidad</translation>
    </message>
    <message>
        <source>Address: state or region</source>
        <translation>Dirección: provincia o región</translation>
    </message>
    <message>
        <source>Address: postal code</source>
        <translation>Dirección: código postal</translation>
    </message>
    <message>
        <source>Address: country</source>
        <translation>Dirección: país</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Interests</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Picture file</source>
        <translation>Archivo de imagen</translation>
    </message>
    <message>
        <source>Into the notes, with the column&apos;s name</source>
        <translation>En las notas, con el nombre de la columna</translation>
    </message>
    <message>
        <source>Leave out</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>The file is not a text file.</source>
        <translation>El archivo no es un archivo de texto.</translation>
    </message>
    <message>
        <source>The file ends inside a quoted value that starts on line %1: it may have been cut short.</source>
        <translation>El archivo termina dentro de un valor entre comillas que empieza en la línea %1: puede que esté incompleto.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>El archivo está vacío.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Middle name: %1</source>
        <translation>Segundo nombre: %1</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>The picture %1 was not found</source>
        <translation>No se encontró la imagen %1</translation>
    </message>
    <message>
        <source>The file has %1 columns: only the first %2 are imported, the other %3 are left out.</source>
        <translation>El archivo tiene %1 columnas: solo se importan las %2 primeras; las otras %3 se omiten.</translation>
    </message>
    <message>
        <source>The file holds no contacts.</source>
        <translation>El archivo no contiene contactos.</translation>
    </message>
    <message>
        <source>The file holds no contacts under its header row.</source>
        <translation>El archivo no contiene contactos bajo su fila de encabezado.</translation>
    </message>
    <message>
        <source>The server %1 refused the user name or password. Check both; many providers want an app password for other programs, which you make in your account&apos;s security settings on their web site.</source>
        <translation>El servidor %1 rechazó el nombre de usuario o la contraseña. Compruebe ambos; muchos proveedores piden una contraseña de aplicación para otros programas, que se crea en la configuración de seguridad de su cuenta en su sitio web.</translation>
    </message>
    <message>
        <source>No address book was found at %1. The server answers, but not as an online address book (CardDAV). Check the address: your provider may give a separate one for contacts.</source>
        <translation>No se encontró ninguna libreta de direcciones en %1. El servidor responde, pero no como libreta de direcciones en línea (CardDAV). Compruebe la dirección: puede que su proveedor indique otra para los contactos.</translation>
    </message>
    <message>
        <source>The server %1 could not be reached. Check the address and that this computer is online, then try again.</source>
        <translation>No se pudo contactar con el servidor %1. Compruebe la dirección y que este equipo está conectado, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The server %1 did not answer within 15 seconds. Check the address, or try again later.</source>
        <translation>El servidor %1 no respondió en 15 segundos. Compruebe la dirección o vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The server %1 stopped sending for 60 seconds, so the fetch was given up. Nothing was stored; try again later.</source>
        <translation>El servidor %1 dejó de enviar durante 60 segundos, así que se abandonó la descarga. No se guardó nada; vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The server %1 stopped answering in the middle of the fetch. Nothing was stored; try again later.</source>
        <translation>El servidor %1 dejó de responder a mitad de la descarga. No se guardó nada; vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The certificate of %1 could not be verified, so the connection is not known to be safe.</source>
        <translation>No se pudo verificar el certificado de %1, así que no se sabe si la conexión es segura.</translation>
    </message>
    <message>
        <source>The server %1 sent a different certificate from the one you chose to trust, so nothing was fetched.</source>
        <translation>El servidor %1 envió un certificado distinto del que eligió como de confianza, así que no se descargó nada.</translation>
    </message>
    <message>
        <source>The server %1 sends you on to %2.</source>
        <translation>El servidor %1 le redirige a %2.</translation>
    </message>
    <message>
        <source>Cancelled. Nothing was stored.</source>
        <translation>Cancelado. No se guardó nada.</translation>
    </message>
    <message>
        <source>The server %1 gave an answer the program cannot use (%2). Nothing was stored; try again later.</source>
        <translation>El servidor %1 dio una respuesta que el programa no puede usar (%2). No se guardó nada; vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>“%1” is not the address of a server. Type its host name (such as dav.example.com) or its full https:// address.</source>
        <translation>«%1» no es la dirección de un servidor. Escriba su nombre de host (como dav.example.com) o su dirección https:// completa.</translation>
    </message>
    <message>
        <source>Plain http:// addresses are not used: the password and your contacts would cross the network unprotected. Use the server&apos;s https:// address.</source>
        <translation>Las direcciones http:// sin cifrar no se usan: la contraseña y sus contactos viajarían por la red sin protección. Use la dirección https:// del servidor.</translation>
    </message>
    <message>
        <source>“%1” is not a web address (https://).</source>
        <translation>«%1» no es una dirección web (https://).</translation>
    </message>
    <message>
        <source>The server %1 sends you on to %2, which is not a protected (https://) address, so it was not followed.</source>
        <translation>El servidor %1 le redirige a %2, que no es una dirección protegida (https://), así que no se siguió.</translation>
    </message>
    <message>
        <source>The server %1 sends you on to an unprotected address (%2), so it was not followed.</source>
        <translation>El servidor %1 le redirige a una dirección sin protección (%2), así que no se siguió.</translation>
    </message>
    <message>
        <source>The folder %1 could not be made for the contacts&apos; photos.</source>
        <translation>No se pudo crear la carpeta %1 para las fotos de los contactos.</translation>
    </message>
    <message>
        <source>The photo list %1 could not be written: %2.</source>
        <translation>No se pudo escribir la lista de fotos %1: %2.</translation>
    </message>
    <message>
        <source>No free name was found for a photo in %1.</source>
        <translation>No se encontró un nombre libre para una foto en %1.</translation>
    </message>
    <message>
        <source>The photo %1 could not be written: %2.</source>
        <translation>No se pudo escribir la foto %1: %2.</translation>
    </message>
    <message>
        <source>A group of contacts on the server, not a person: left out.</source>
        <translation>Un grupo de contactos del servidor, no una persona: se omite.</translation>
    </message>
    <message>
        <source>This card could not be read and is left out: %1</source>
        <translation>Esta tarjeta no se pudo leer y se omite: %1</translation>
    </message>
    <message>
        <source>it holds more than one contact.</source>
        <translation>contiene más de un contacto.</translation>
    </message>
    <message>
        <source>%1: here “%2”, on the server “%3”</source>
        <translation>%1: aquí «%2», en el servidor «%3»</translation>
    </message>
    <message>
        <source>Line %1 could not be read and was left out (%2)</source>
        <translation>La línea %1 no se pudo leer y se omitió (%2)</translation>
    </message>
    <message>
        <source>Shown as: %1</source>
        <translation>Se muestra como: %1</translation>
    </message>
    <message>
        <source>Name prefix: %1</source>
        <translation>Prefijo del nombre: %1</translation>
    </message>
    <message>
        <source>Name suffix: %1</source>
        <translation>Sufijo del nombre: %1</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>%1; the contact gets the placeholder picture</source>
        <translation>%1; el contacto recibe la imagen de sustitución</translation>
    </message>
    <message>
        <source>The photo is on the internet and was not fetched</source>
        <translation>La foto está en internet y no se descargó</translation>
    </message>
    <message>
        <source>Photo: %1</source>
        <translation>Foto: %1</translation>
    </message>
    <message>
        <source>%1: (not imported: a file inside the card)</source>
        <translation>%1: (no importado: un archivo dentro de la tarjeta)</translation>
    </message>
    <message>
        <source>Organisation</source>
        <translation>Organización</translation>
    </message>
    <message>
        <source>Job title</source>
        <translation>Cargo</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Función</translation>
    </message>
    <message>
        <source>Web page</source>
        <translation>Página web</translation>
    </message>
    <message>
        <source>Nickname</source>
        <translation>Apodo</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Gender</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Relacionados</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>The file ends in the middle of a contact card (the card that starts on line %1): it may have been cut short. Export it again from the other program.</source>
        <translation>El archivo termina en medio de una tarjeta de contacto (la que empieza en la línea %1): puede que esté incompleto. Expórtelo de nuevo desde el otro programa.</translation>
    </message>
    <message>
        <source>The file holds no contact card.</source>
        <translation>El archivo no contiene ninguna tarjeta de contacto.</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Apellidos:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Teléfono de casa:</translation>
    </message>
    <message>
        <source>Work Phone:</source>
        <translation>Teléfono del trabajo:</translation>
    </message>
    <message>
        <source>Cell Phone:</source>
        <translation>Móvil:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Interest:</source>
        <translation>Intereses:</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>Cumpleaños:</translation>
    </message>
    <message>
        <source>Picture:</source>
        <translation>Imagen:</translation>
    </message>
    <message>
        <source>Picture placeholder</source>
        <translation>Imagen de sustitución</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Examinar</translation>
    </message>
    <message>
        <source>Browse for %1 %2</source>
        <translation>Buscar %1 %2</translation>
    </message>
    <message>
        <source>A private or self-made server can still be used if you trust exactly this certificate. Only do so if it is your own server or your provider confirms the fingerprint.

</source>
        <translation>Un servidor privado o propio se puede usar igualmente si confía exactamente en este certificado. Hágalo solo si es su propio servidor o si su proveedor confirma la huella digital.

</translation>
    </message>
    <message>
        <source>Server: %1
Issued to: %2
Issued by: %3
</source>
        <translation>Servidor: %1
Emitido para: %2
Emitido por: %3
</translation>
    </message>
    <message>
        <source>Valid until: %1
</source>
        <translation>Válido hasta: %1
</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:
%1

Trust this certificate for %2?</source>
        <translation>Huella SHA-256:
%1

¿Confiar en este certificado para %2?</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Home Phone</source>
        <translation>Teléfono de casa</translation>
    </message>
    <message>
        <source>Work Phone</source>
        <translation>Teléfono del trabajo</translation>
    </message>
    <message>
        <source>Cell Phone</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Also: %1 (%2)</source>
        <translation>También: %1 (%2)</translation>
    </message>
    <message>
        <source>The folder %1 could not be made for the contacts&apos; photos. Choose another folder.</source>
        <translation>No se pudo crear la carpeta %1 para las fotos de los contactos. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>The photo %1 could not be written. Choose another folder.</source>
        <translation>No se pudo escribir la foto %1. Elija otra carpeta.</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Imprimir…</translation>
    </message>
    <message>
        <source>The file %1 is larger than %2 MB, the most an import reads. Nothing was imported. Export the contacts in smaller parts from the other program.</source>
        <translation>El archivo %1 ocupa más de %2 MB, el máximo que lee una importación. No se importó nada. Exporte los contactos en partes más pequeñas desde el otro programa.</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2. Nothing was imported.</source>
        <translation>No se pudo leer el archivo %1: %2. No se importó nada.</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>WebLinks</name>
    <message>
        <source>No e-mail program could be opened on this computer. The address is:

%1

You can select it here and copy it into your e-mail program.</source>
        <translation>No se pudo abrir ningún programa de correo en este ordenador. La dirección es:

%1

Puede seleccionarla aquí y copiarla en su programa de correo.</translation>
    </message>
    <message>
        <source>No web browser could be opened on this computer. The page&apos;s address is:

%1

You can select it here and copy it into a browser.</source>
        <translation>No se pudo abrir ningún navegador web en este ordenador. La dirección de la página es:

%1

Puede seleccionarla aquí y copiarla en un navegador.</translation>
    </message>
    <message>
        <source>Web Page</source>
        <translation>Página web</translation>
    </message>
</context>
<context>
    <name>classlib</name>
    <message>
        <source>Save Changes</source>
        <translation>Guardar cambios</translation>
    </message>
    <message>
        <source>Changes saved</source>
        <translation>Cambios guardados</translation>
    </message>
    <message>
        <source>Changes abandoned</source>
        <translation>Cambios descartados</translation>
    </message>
    <message>
        <source>Changes Saved</source>
        <translation>Cambios guardados</translation>
    </message>
    <message>
        <source>The changes could not be saved.
</source>
        <translation>No se pudieron guardar los cambios.
</translation>
    </message>
    <message>
        <source> has been changed by another user.
</source>
        <translation> ha sido modificado por otro usuario.
</translation>
    </message>
    <message>
        <source>Original Value: </source>
        <translation>Valor original: </translation>
    </message>
    <message>
        <source>Your New Value: </source>
        <translation>Su nuevo valor: </translation>
    </message>
    <message>
        <source>Other User&apos;s Value: </source>
        <translation>Valor del otro usuario: </translation>
    </message>
    <message>
        <source>Do you want to overwrite the other user&apos;s changes with your changes?</source>
        <translation>¿Desea sobrescribir los cambios del otro usuario con los suyos?</translation>
    </message>
    <message>
        <source>Error %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source> in procedure %1</source>
        <translation> en el procedimiento %1</translation>
    </message>
    <message>
        <source>, line %1</source>
        <translation>, línea %1</translation>
    </message>
    <message>
        <source>Creating Key field for </source>
        <translation>Creando el campo clave para </translation>
    </message>
    <message>
        <source>Someone else has the Key table locked - try again</source>
        <translation>Otra persona tiene bloqueada la tabla de claves; vuelva a intentarlo</translation>
    </message>
    <message>
        <source>The last key value is not valid (</source>
        <translation>El último valor de clave no es válido (</translation>
    </message>
    <message>
        <source>Please call your developer with this message</source>
        <translation>Llame a su desarrollador con este mensaje</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Claves</translation>
    </message>
    <message>
        <source>You have not saved changes. Save now?</source>
        <translation>No ha guardado los cambios. ¿Guardarlos ahora?</translation>
    </message>
    <message>
        <source>No form active!</source>
        <translation>¡No hay ningún formulario activo!</translation>
    </message>
</context>
<context>
    <name>classlib::tbrbasenav</name>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primero</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Descartar cambios</translation>
    </message>
</context>
<context>
    <name>classlib::thermom</name>
    <message>
        <source>Progress bar</source>
        <translation>Barra de progreso</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>contacts</name>
    <message>
        <source>Phone Book</source>
        <translation>Listín telefónico</translation>
    </message>
    <message>
        <source>Phone Book with Images</source>
        <translation>Listín telefónico con imágenes</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Listín de direcciones</translation>
    </message>
    <message>
        <source>Detailed Address Book</source>
        <translation>Listín de direcciones detallado</translation>
    </message>
    <message>
        <source>Address Labels (1&quot;x 2 5/8&quot;)</source>
        <translation>Etiquetas de dirección (1&quot; × 2 5/8&quot;)</translation>
    </message>
    <message>
        <source>Envelopes</source>
        <translation>Sobres</translation>
    </message>
    <message>
        <source>Birthday List</source>
        <translation>Lista de cumpleaños</translation>
    </message>
</context>
<context>
    <name>contacts::ActionDelegate</name>
    <message>
        <source>Import as</source>
        <translation>Importar como</translation>
    </message>
</context>
<context>
    <name>contacts::ColumnMappingForm</name>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>Goes into</source>
        <translation>Va a</translation>
    </message>
    <message>
        <source>First rows</source>
        <translation>Primeras filas</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Field for the column %1</source>
        <translation>Campo para la columna %1</translation>
    </message>
    <message>
        <source>The first rows hold: %1</source>
        <translation>Las primeras filas contienen: %1</translation>
    </message>
</context>
<context>
    <name>contacts::ContactChoiceModel</name>
    <message>
        <source>Chosen</source>
        <translation>Elegido</translation>
    </message>
</context>
<context>
    <name>contacts::ContactPicture</name>
    <message>
        <source>Contact picture</source>
        <translation>Foto del contacto</translation>
    </message>
    <message>
        <source>No picture</source>
        <translation>Sin imagen</translation>
    </message>
</context>
<context>
    <name>contacts::ImportPreviewModel</name>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Update the existing contact</source>
        <translation>Actualizar el contacto existente</translation>
    </message>
    <message>
        <source>Add anyway</source>
        <translation>Añadir de todos modos</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Into the notes: %1</source>
        <translation>En las notas: %1</translation>
    </message>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Home Phone</source>
        <translation>Teléfono de casa</translation>
    </message>
    <message>
        <source>Work Phone</source>
        <translation>Teléfono del trabajo</translation>
    </message>
    <message>
        <source>Cell Phone</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>the photo in the card</source>
        <translation>la foto de la tarjeta</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source> Import as</source>
        <translation> Importar como</translation>
    </message>
    <message>
        <source> First Name</source>
        <translation> Nombre</translation>
    </message>
    <message>
        <source> Last Name</source>
        <translation> Apellidos</translation>
    </message>
    <message>
        <source> Email</source>
        <translation> Correo</translation>
    </message>
    <message>
        <source> Phone</source>
        <translation> Teléfono</translation>
    </message>
    <message>
        <source> Possible duplicate of</source>
        <translation> Posible duplicado de</translation>
    </message>
    <message>
        <source> Not mapped / looks wrong</source>
        <translation> Sin asignar / parece incorrecto</translation>
    </message>
</context>
<context>
    <name>contacts::ImportReadTask</name>
    <message>
        <source>The file could not be read: %1 Nothing was imported.</source>
        <translation>No se pudo leer el archivo: %1 No se importó nada.</translation>
    </message>
</context>
<context>
    <name>contacts::OnlineBook</name>
    <message>
        <source>First Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Last Name</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Home Phone</source>
        <translation>Teléfono de casa</translation>
    </message>
    <message>
        <source>Work Phone</source>
        <translation>Teléfono del trabajo</translation>
    </message>
    <message>
        <source>Cell Phone</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>contacts::OnlineBookWindow</name>
    <message>
        <source>From an Online Address Book</source>
        <translation>Desde una libreta de direcciones en línea</translation>
    </message>
    <message>
        <source>From an online address book</source>
        <translation>Desde una libreta de direcciones en línea</translation>
    </message>
    <message>
        <source>Changes made here stay on this computer.</source>
        <translation>Los cambios hechos aquí se quedan en este equipo.</translation>
    </message>
    <message>
        <source>dav.example.com or https://dav.example.com/contacts/</source>
        <translation>dav.example.com o https://dav.example.com/contacts/</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Servidor:</translation>
    </message>
    <message>
        <source>User name:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Find Address Books</source>
        <translation>Buscar libretas de direcciones</translation>
    </message>
    <message>
        <source>Address books:</source>
        <translation>Libretas de direcciones:</translation>
    </message>
    <message>
        <source>Address books</source>
        <translation>Libretas de direcciones</translation>
    </message>
    <message>
        <source>Cards fetched</source>
        <translation>Tarjetas descargadas</translation>
    </message>
    <message>
        <source>Fetch Cards</source>
        <translation>Descargar tarjetas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>Type the address of your online address book (CardDAV), your user name and your password. Many providers want an app password for other programs: make one in your account&apos;s security settings on their web site. Providers that allow signing in only through their own web page (OAuth2) are not supported yet: export the contacts from your phone as a vCard file and use Import… with that file instead.</source>
        <translation>Escriba la dirección de su libreta de direcciones en línea (CardDAV), su nombre de usuario y su contraseña. Muchos proveedores piden una contraseña de aplicación para otros programas: créela en la configuración de seguridad de su cuenta en su sitio web. Los proveedores que solo permiten iniciar sesión desde su propia página (OAuth2) aún no se admiten: exporte los contactos de su teléfono como archivo vCard y use «Importar…» con ese archivo.</translation>
    </message>
    <message>
        <source>Looking for address books…</source>
        <translation>Buscando libretas de direcciones…</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation>Confiar en este certificado</translation>
    </message>
    <message>
        <source>%1 (1 card)</source>
        <translation>%1 (1 tarjeta)</translation>
    </message>
    <message>
        <source>%1 (%2 cards)</source>
        <translation>%1 (%2 tarjetas)</translation>
    </message>
    <message>
        <source>One address book found.</source>
        <translation>Se encontró una libreta de direcciones.</translation>
    </message>
    <message>
        <source>%1 address books found: choose one.</source>
        <translation>Se encontraron %1 libretas de direcciones: elija una.</translation>
    </message>
    <message>
        <source>Fetching the cards…</source>
        <translation>Descargando las tarjetas…</translation>
    </message>
    <message>
        <source>Your user name and password would be sent there too. Go on there?</source>
        <translation>Su nombre de usuario y su contraseña también se enviarían allí. ¿Continuar allí?</translation>
    </message>
</context>
<context>
    <name>contacts::OnlineFetchTask</name>
    <message>
        <source>%1 of %2 cards</source>
        <translation>%1 de %2 tarjetas</translation>
    </message>
</context>
<context>
    <name>contacts::OnlineUpdateWindow</name>
    <message>
        <source>Update from Online Address Book</source>
        <translation>Actualizar desde la libreta en línea</translation>
    </message>
    <message>
        <source>Update from %1</source>
        <translation>Actualizar desde %1</translation>
    </message>
    <message>
        <source>Changes made here stay on this computer.</source>
        <translation>Los cambios hechos aquí se quedan en este equipo.</translation>
    </message>
    <message>
        <source>Cards fetched</source>
        <translation>Tarjetas descargadas</translation>
    </message>
    <message>
        <source>Changes on the server</source>
        <translation>Cambios en el servidor</translation>
    </message>
    <message>
        <source> What happened</source>
        <translation> Qué pasó</translation>
    </message>
    <message>
        <source> Contact</source>
        <translation> Contacto</translation>
    </message>
    <message>
        <source> Action</source>
        <translation> Acción</translation>
    </message>
    <message>
        <source> Details</source>
        <translation> Detalles</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>Asking the server what changed…</source>
        <translation>Preguntando al servidor qué ha cambiado…</translation>
    </message>
    <message>
        <source>Nothing has changed on the server since the last update.</source>
        <translation>No ha cambiado nada en el servidor desde la última actualización.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 changes on the server. Choose what to do with each; nothing is stored until you press Update.</source>
        <translation>%1 cambios en el servidor. Elija qué hacer con cada uno; no se guarda nada hasta que pulse «Actualizar».</translation>
    </message>
    <message>
        <source>New on the server</source>
        <translation>Nuevo en el servidor</translation>
    </message>
    <message>
        <source>Changed on the server</source>
        <translation>Cambiado en el servidor</translation>
    </message>
    <message>
        <source>Changed here and on the server</source>
        <translation>Cambiado aquí y en el servidor</translation>
    </message>
    <message>
        <source>Deleted on the server</source>
        <translation>Eliminado en el servidor</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Keep it as it is</source>
        <translation>Dejarlo como está</translation>
    </message>
    <message>
        <source>Update it</source>
        <translation>Actualizarlo</translation>
    </message>
    <message>
        <source>Keep this computer&apos;s version</source>
        <translation>Conservar la versión de este equipo</translation>
    </message>
    <message>
        <source>Take the server&apos;s version</source>
        <translation>Tomar la versión del servidor</translation>
    </message>
    <message>
        <source>Keep it</source>
        <translation>Conservarlo</translation>
    </message>
    <message>
        <source>Delete it</source>
        <translation>Eliminarlo</translation>
    </message>
    <message>
        <source>What to do with %1</source>
        <translation>Qué hacer con %1</translation>
    </message>
    <message>
        <source>No online address book has been brought in yet. Use “From an online address book…” first.</source>
        <translation>Aún no se ha traído ninguna libreta de direcciones en línea. Use primero «Desde una libreta de direcciones en línea…».</translation>
    </message>
    <message>
        <source>Nothing was fetched. To use that server, choose your address book again with “From an online address book…”.</source>
        <translation>No se descargó nada. Para usar ese servidor, elija de nuevo su libreta de direcciones con «Desde una libreta de direcciones en línea…».</translation>
    </message>
</context>
<context>
    <name>contacts::contactbook</name>
    <message>
        <source>Contact Book</source>
        <translation>Libreta de direcciones</translation>
    </message>
    <message>
        <source> First Name</source>
        <translation> Nombre</translation>
    </message>
    <message>
        <source> Last Name</source>
        <translation> Apellidos</translation>
    </message>
    <message>
        <source> Email</source>
        <translation> Correo</translation>
    </message>
    <message>
        <source> Phone</source>
        <translation> Teléfono</translation>
    </message>
    <message>
        <source> Cell</source>
        <translation> Móvil</translation>
    </message>
    <message>
        <source>  New Contact</source>
        <translation>  Nuevo contacto</translation>
    </message>
    <message>
        <source>  Edit Contact</source>
        <translation>  Editar contacto</translation>
    </message>
    <message>
        <source>  Delete</source>
        <translation>  Eliminar</translation>
    </message>
    <message>
        <source> Preview / Print</source>
        <translation> Vista previa / Imprimir</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importar…</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Find Duplicates</source>
        <translation>Buscar duplicados</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Delete? Are you sure?</source>
        <translation>¿Eliminar? ¿Está seguro?</translation>
    </message>
    <message>
        <source>No Delete</source>
        <translation>No eliminar</translation>
    </message>
    <message>
        <source>Import Contacts</source>
        <translation>Importar contactos</translation>
    </message>
    <message>
        <source>Address books (*.vcf *.vcard *.csv *.txt);;All files (*)</source>
        <translation>Libretas de direcciones (*.vcf *.vcard *.csv *.txt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export only the %1 ticked contacts? No exports every contact.</source>
        <translation>¿Exportar solo los %1 contactos marcados? «No» exporta todos los contactos.</translation>
    </message>
    <message>
        <source>Export Contacts</source>
        <translation>Exportar contactos</translation>
    </message>
    <message>
        <source>vCard 4.0 (*.vcf);;CSV, for spreadsheets and web mail (*.csv)</source>
        <translation>vCard 4.0 (*.vcf);;CSV, para hojas de cálculo y correo web (*.csv)</translation>
    </message>
    <message>
        <source>contacts.vcf</source>
        <translation>contactos.vcf</translation>
    </message>
    <message>
        <source>1 contact exported</source>
        <translation>1 contacto exportado</translation>
    </message>
    <message>
        <source>%1 contacts exported</source>
        <translation>%1 contactos exportados</translation>
    </message>
    <message>
        <source>From an online address book…</source>
        <translation>Desde una libreta de direcciones en línea…</translation>
    </message>
    <message>
        <source>Update from online address book</source>
        <translation>Actualizar desde la libreta en línea</translation>
    </message>
</context>
<context>
    <name>contacts::editcontact</name>
    <message>
        <source>Edit Contact</source>
        <translation>Editar contacto</translation>
    </message>
    <message>
        <source>This contact no longer exists.</source>
        <translation>Este contacto ya no existe.</translation>
    </message>
    <message>
        <source>First Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Last Name:</source>
        <translation>Apellidos:</translation>
    </message>
    <message>
        <source>Home Phone:</source>
        <translation>Teléfono de casa:</translation>
    </message>
    <message>
        <source> Work Phone:</source>
        <translation> Teléfono del trabajo:</translation>
    </message>
    <message>
        <source>Cell Phone:</source>
        <translation>Móvil:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>E-mail:</source>
        <translation>Correo:</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Examinar</translation>
    </message>
    <message>
        <source> Enlarge</source>
        <translation> Ampliar</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Birthday / Interest</source>
        <translation>Cumpleaños / Intereses</translation>
    </message>
    <message>
        <source>Birthday:</source>
        <translation>Cumpleaños:</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Interest:</source>
        <translation>Intereses:</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous contact</source>
        <translation>Contacto anterior</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next contact</source>
        <translation>Contacto siguiente</translation>
    </message>
    <message>
        <source> Preview / Print</source>
        <translation> Vista previa / Imprimir</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>  Cancel</source>
        <translation>  Cancelar</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>This contact was deleted meanwhile.</source>
        <translation>Este contacto se ha eliminado mientras tanto.</translation>
    </message>
    <message>
        <source>This contact was deleted meanwhile, in the contact book or by another copy of the program.
Keep what you typed as a new contact?</source>
        <translation>Este contacto se ha eliminado mientras tanto, en la libreta de direcciones o desde otra copia del programa.
¿Guardar lo que ha escrito como un contacto nuevo?</translation>
    </message>
    <message>
        <source>The contact could not be stored: %1</source>
        <translation>No se pudo guardar el contacto: %1</translation>
    </message>
    <message>
        <source>The contact could not be stored: %1
Your changes are kept.</source>
        <translation>No se pudo guardar el contacto: %1
Sus cambios se conservan.</translation>
    </message>
    <message>
        <source>Someone else changed this contact while you were editing it (%1).
Your changes are kept: press OK to store them over the other changes, or Cancel to drop them.</source>
        <translation>Otra persona cambió este contacto mientras usted lo editaba (%1).
Sus cambios se conservan: pulse Aceptar para guardarlos sobre los otros cambios, o Cancelar para descartarlos.</translation>
    </message>
    <message>
        <source>Calendar…</source>
        <translation>Calendario…</translation>
    </message>
    <message>
        <source>Choose the birthday from a calendar</source>
        <translation>Elegir el cumpleaños en un calendario</translation>
    </message>
</context>
<context>
    <name>contacts::findduplicates</name>
    <message>
        <source>Find Duplicates</source>
        <translation>Buscar duplicados</translation>
    </message>
    <message>
        <source>Likely duplicates</source>
        <translation>Probables duplicados</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No likely duplicates were found.</source>
        <translation>No se encontraron probables duplicados.</translation>
    </message>
    <message>
        <source>All of them, one below the other</source>
        <translation>Todos, uno debajo de otro</translation>
    </message>
    <message>
        <source>These contacts agree in every field they fill in.</source>
        <translation>Estos contactos coinciden en todos los campos que rellenan.</translation>
    </message>
    <message>
        <source>Where the contacts differ, choose what to keep:</source>
        <translation>Donde los contactos difieren, elija qué conservar:</translation>
    </message>
    <message>
        <source>The contacts could not be merged: %1
Nothing was changed.</source>
        <translation>No se pudieron combinar los contactos: %1
No se cambió nada.</translation>
    </message>
    <message>
        <source>Merged into one contact</source>
        <translation>Combinados en un solo contacto</translation>
    </message>
    <message>
        <source>The contact after the merge</source>
        <translation>El contacto después de combinar</translation>
    </message>
    <message>
        <source>After the merge:
%1</source>
        <translation>Después de combinar:
%1</translation>
    </message>
</context>
<context>
    <name>contacts::importcontacts</name>
    <message>
        <source>Import Contacts</source>
        <translation>Importar contactos</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Importar %1</translation>
    </message>
    <message>
        <source>The columns of this file were not recognised. Choose for each column the field it goes into; the first rows show what it holds.</source>
        <translation>No se reconocieron las columnas de este archivo. Elija para cada columna el campo al que va; las primeras filas muestran lo que contiene.</translation>
    </message>
    <message>
        <source>The first line is a contact (the file has no column names)</source>
        <translation>La primera línea es un contacto (el archivo no tiene nombres de columna)</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>  Cancel</source>
        <translation>  Cancelar</translation>
    </message>
    <message>
        <source>The file has %1 columns: only the first %2 can be imported, the other %3 are left out.</source>
        <translation>El archivo tiene %1 columnas: solo se pueden importar las %2 primeras; las otras %3 se omiten.</translation>
    </message>
    <message>
        <source>Skip All Duplicates</source>
        <translation>Omitir todos los duplicados</translation>
    </message>
    <message>
        <source>Update All Duplicates</source>
        <translation>Actualizar todos los duplicados</translation>
    </message>
    <message>
        <source>Add All Duplicates</source>
        <translation>Añadir todos los duplicados</translation>
    </message>
    <message>
        <source>Change Columns…</source>
        <translation>Cambiar columnas…</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>1 contact read.</source>
        <translation>1 contacto leído.</translation>
    </message>
    <message>
        <source>%1 contacts read.</source>
        <translation>%1 contactos leídos.</translation>
    </message>
    <message>
        <source>%1 may already be in the contact book: choose for each whether to skip it, update the existing contact or add it anyway.</source>
        <translation>%1 quizá ya estén en la libreta de direcciones: elija para cada uno si omitirlo, actualizar el contacto existente o añadirlo de todos modos.</translation>
    </message>
    <message>
        <source>1 has something that could not be mapped (it goes into the notes) or that looks wrong.</source>
        <translation>1 tiene algo que no se pudo asignar (va a las notas) o que parece incorrecto.</translation>
    </message>
    <message>
        <source>%1 have something that could not be mapped (it goes into the notes) or that looks wrong.</source>
        <translation>%1 tienen algo que no se pudo asignar (va a las notas) o que parece incorrecto.</translation>
    </message>
    <message>
        <source>Nothing is stored until you press Import.</source>
        <translation>No se guarda nada hasta que pulse «Importar».</translation>
    </message>
    <message>
        <source>How much of the file is read</source>
        <translation>Cuánto del archivo se ha leído</translation>
    </message>
    <message>
        <source>Cancelling…</source>
        <translation>Cancelando…</translation>
    </message>
    <message>
        <source>Making the contacts of %1…</source>
        <translation>Creando los contactos de %1…</translation>
    </message>
    <message>
        <source>Reading %1…</source>
        <translation>Leyendo %1…</translation>
    </message>
</context>
<context>
    <name>contacts::oneimage</name>
    <message>
        <source>Enlarged Image</source>
        <translation>Imagen ampliada</translation>
    </message>
</context>
<context>
    <name>contacts::printcontactbook</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source> First Name</source>
        <translation> Nombre</translation>
    </message>
    <message>
        <source> Last Name</source>
        <translation> Apellidos</translation>
    </message>
    <message>
        <source>Select Contacts</source>
        <translation>Seleccionar contactos</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Return Address</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source> Preview / Print</source>
        <translation> Vista previa / Imprimir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Labels and Envelopes</source>
        <translation>Etiquetas y sobres</translation>
    </message>
    <message>
        <source>Start at label</source>
        <translation>Empezar en la etiqueta</translation>
    </message>
    <message>
        <source>Printer offset right</source>
        <translation>Desplazamiento de la impresora a la derecha</translation>
    </message>
    <message>
        <source>Printer offset down</source>
        <translation>Desplazamiento de la impresora hacia abajo</translation>
    </message>
    <message>
        <source>Print Alignment Test</source>
        <translation>Imprimir prueba de alineación</translation>
    </message>
</context>
<context>
    <name>contacts::returnaddress</name>
    <message>
        <source>Return Address</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Return Address:</source>
        <translation>Remitente:</translation>
    </message>
</context>
<context>
    <name>editor</name>
    <message>
        <source>Side Column One</source>
        <translation>Columna lateral uno</translation>
    </message>
    <message>
        <source>Side Column Two</source>
        <translation>Columna lateral dos</translation>
    </message>
    <message>
        <source>Side Column Three</source>
        <translation>Columna lateral tres</translation>
    </message>
    <message>
        <source>   Preview / Print</source>
        <translation>   Vista previa / Imprimir</translation>
    </message>
    <message>
        <source> Preview / Print to Contacts</source>
        <translation> Vista previa / Imprimir para contactos</translation>
    </message>
    <message>
        <source>Side column one title</source>
        <translation>Título de la columna lateral uno</translation>
    </message>
    <message>
        <source>Side column two title</source>
        <translation>Título de la columna lateral dos</translation>
    </message>
    <message>
        <source>Side column three title</source>
        <translation>Título de la columna lateral tres</translation>
    </message>
    <message>
        <source>  Newsletter  </source>
        <translation>  Boletín  </translation>
    </message>
    <message>
        <source>Create Newsletter</source>
        <translation>Crear boletín</translation>
    </message>
    <message>
        <source>  Contact Book</source>
        <translation>  Libreta de direcciones</translation>
    </message>
    <message>
        <source>  Ideas</source>
        <translation>  Ideas</translation>
    </message>
    <message>
        <source> Preview / Print</source>
        <translation> Vista previa / Imprimir</translation>
    </message>
    <message>
        <source> Email</source>
        <translation> Correo</translation>
    </message>
    <message>
        <source> Select Template</source>
        <translation> Elegir plantilla</translation>
    </message>
    <message>
        <source> Help</source>
        <translation> Ayuda</translation>
    </message>
    <message>
        <source>Side Column</source>
        <translation>Columna lateral</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Two side columns, the text and four pictures</source>
        <translation>Dos columnas laterales, el texto y cuatro imágenes</translation>
    </message>
    <message>
        <source>A side column beside the text, four pictures below</source>
        <translation>Una columna lateral junto al texto, cuatro imágenes debajo</translation>
    </message>
    <message>
        <source>The text over six pictures</source>
        <translation>El texto sobre seis imágenes</translation>
    </message>
    <message>
        <source>Three side columns and four pictures</source>
        <translation>Tres columnas laterales y cuatro imágenes</translation>
    </message>
    <message>
        <source>The text over three side columns</source>
        <translation>El texto sobre tres columnas laterales</translation>
    </message>
    <message>
        <source>The text alone</source>
        <translation>Solo el texto</translation>
    </message>
    <message>
        <source>A large picture over the text</source>
        <translation>Una imagen grande sobre el texto</translation>
    </message>
    <message>
        <source>The text over a large picture</source>
        <translation>El texto sobre una imagen grande</translation>
    </message>
    <message>
        <source>The text beside two pictures</source>
        <translation>El texto junto a dos imágenes</translation>
    </message>
    <message>
        <source>The text over two pictures</source>
        <translation>El texto sobre dos imágenes</translation>
    </message>
    <message>
        <source>A picture over the text, a side column beside</source>
        <translation>Una imagen sobre el texto y una columna lateral al lado</translation>
    </message>
    <message>
        <source>A side column, the text and four pictures</source>
        <translation>Una columna lateral, el texto y cuatro imágenes</translation>
    </message>
    <message>
        <source>Side Column One Title</source>
        <translation>Título de la columna lateral uno</translation>
    </message>
    <message>
        <source>Side Column Two Title</source>
        <translation>Título de la columna lateral dos</translation>
    </message>
    <message>
        <source>Side Column Three Title</source>
        <translation>Título de la columna lateral tres</translation>
    </message>
    <message>
        <source>Another user changed a title while you were working on it.
Store your version of it?</source>
        <translation>Otro usuario cambió un título mientras usted lo editaba.
¿Guardar su versión?</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimir</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Añadir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>E&amp;liminar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>editor::BorderThemeArea</name>
    <message>
        <source>  Border Theme  </source>
        <translation>  Borde  </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source> Select Images</source>
        <translation> Elegir imágenes</translation>
    </message>
    <message>
        <source>Border theme sample %1</source>
        <translation>Muestra de borde %1</translation>
    </message>
</context>
<context>
    <name>editor::BoundLineEdit</name>
    <message>
        <source>This box</source>
        <translation>Este cuadro</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>El cuadro «%1»</translation>
    </message>
    <message>
        <source>%1 takes at most %2 characters.</source>
        <translation>%1 admite como máximo %2 caracteres.</translation>
    </message>
</context>
<context>
    <name>editor::BoundTextEdit</name>
    <message>
        <source>This text is longer than the %1 characters the box takes. It is shown cut and kept as stored; it cannot be changed here.</source>
        <translation>Este texto supera los %1 caracteres que admite el cuadro. Se muestra cortado y se conserva tal como está; aquí no se puede cambiar.</translation>
    </message>
    <message>
        <source>This box</source>
        <translation>Este cuadro</translation>
    </message>
    <message>
        <source>The %1</source>
        <translation>El cuadro «%1»</translation>
    </message>
    <message>
        <source>%1 takes at most %2 characters; the rest was left out.</source>
        <translation>%1 admite como máximo %2 caracteres; el resto se ha omitido.</translation>
    </message>
</context>
<context>
    <name>editor::ColorThemeArea</name>
    <message>
        <source>  Color Theme  </source>
        <translation>  Colores  </translation>
    </message>
    <message>
        <source>No Color</source>
        <translation>Sin color</translation>
    </message>
    <message>
        <source>%1 swatch</source>
        <translation>Muestra %1</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Tan</source>
        <translation>Beis</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
</context>
<context>
    <name>editor::LayoutPage</name>
    <message>
        <source>Headline</source>
        <translation>Titular</translation>
    </message>
    <message>
        <source>Main text</source>
        <translation>Texto principal</translation>
    </message>
    <message>
        <source>Headline:</source>
        <translation>Titular:</translation>
    </message>
    <message>
        <source>Main text:</source>
        <translation>Texto principal:</translation>
    </message>
    <message>
        <source>How much of the main text prints</source>
        <translation>Cuánto del texto principal se imprime</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>%1 text</source>
        <translation>Texto de «%1»</translation>
    </message>
    <message>
        <source>Text:</source>
        <translation>Texto:</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Shorten the text, or choose a layout with more room for it.</source>
        <translation>Acorte el texto o elija un diseño con más espacio para él.</translation>
    </message>
</context>
<context>
    <name>editor::LayoutSketch</name>
    <message>
        <source>Sketch of layout %1</source>
        <translation>Boceto del diseño %1</translation>
    </message>
</context>
<context>
    <name>editor::PictureFrame</name>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
</context>
<context>
    <name>editor::PictureSlot</name>
    <message>
        <source>Picture %1</source>
        <translation>Imagen %1</translation>
    </message>
    <message>
        <source>Browse for picture %1</source>
        <translation>Buscar la imagen %1</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Examinar</translation>
    </message>
</context>
<context>
    <name>editor::PrintPanel</name>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preview and print the newsletter</source>
        <translation>Ver e imprimir el boletín</translation>
    </message>
    <message>
        <source>Preview and print the newsletter for contacts</source>
        <translation>Ver e imprimir el boletín para contactos</translation>
    </message>
    <message>
        <source>Name on copies without a contact</source>
        <translation>Nombre en las copias sin contacto</translation>
    </message>
    <message>
        <source>friends</source>
        <translation>amigos</translation>
    </message>
    <message>
        <source>Name on copies without a contact:</source>
        <translation>Nombre en las copias sin contacto:</translation>
    </message>
</context>
<context>
    <name>editor::TitleBox</name>
    <message>
        <source>Edit the list of %1s</source>
        <translation>Editar la lista: %1</translation>
    </message>
    <message>
        <source>Edit the list of titles</source>
        <translation>Editar la lista de títulos</translation>
    </message>
</context>
<context>
    <name>editor::additionalimages</name>
    <message>
        <source>Additional Images</source>
        <translation>Imágenes adicionales</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Additional picture</source>
        <translation>Imagen adicional</translation>
    </message>
    <message>
        <source>Caption of additional picture %1</source>
        <translation>Pie de la imagen adicional %1</translation>
    </message>
</context>
<context>
    <name>editor::borderimages</name>
    <message>
        <source>Border Clipart</source>
        <translation>Imágenes para el borde</translation>
    </message>
    <message>
        <source>Royalty Free Clipart available in the clipart folder</source>
        <translation>Imágenes libres de derechos en la carpeta «clipart»</translation>
    </message>
    <message>
        <source>Border picture</source>
        <translation>Imagen del borde</translation>
    </message>
    <message>
        <source>More Clipart on the web</source>
        <translation>Más imágenes en Internet</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Theme:</source>
        <translation>&amp;Tema:</translation>
    </message>
    <message>
        <source>Use This Set</source>
        <translation>Usar este conjunto</translation>
    </message>
</context>
<context>
    <name>editor::contactdetails</name>
    <message>
        <source>Newsletter editor</source>
        <translation>Editor del boletín</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Boletín</translation>
    </message>
    <message>
        <source>The layout of the newsletter. Click to choose another.</source>
        <translation>El diseño del boletín. Haga clic para elegir otro.</translation>
    </message>
    <message>
        <source>Layout %1: %2</source>
        <translation>Diseño %1: %2</translation>
    </message>
</context>
<context>
    <name>editor::ideas</name>
    <message>
        <source>Newsletter Ideas and Tips</source>
        <translation>Ideas y consejos para boletines</translation>
    </message>
    <message>
        <source>A sample newsletter</source>
        <translation>Un boletín de ejemplo</translation>
    </message>
    <message>
        <source>Holiday Newsletters</source>
        <translation>Boletines de fiestas</translation>
    </message>
    <message>
        <source>Periodic Newsletters</source>
        <translation>Boletines periódicos</translation>
    </message>
    <message>
        <source>Event Newsletters</source>
        <translation>Boletines de acontecimientos</translation>
    </message>
    <message>
        <source>Invitation Ideas</source>
        <translation>Ideas para invitaciones</translation>
    </message>
    <message>
        <source>A light bulb</source>
        <translation>Una bombilla</translation>
    </message>
    <message>
        <source>Ideas and Tips</source>
        <translation>Ideas y consejos</translation>
    </message>
    <message>
        <source>Click Here</source>
        <translation>Haga clic aquí</translation>
    </message>
    <message>
        <source>A blue payment card</source>
        <translation>Una tarjeta de pago azul</translation>
    </message>
    <message>
        <source>A red payment card</source>
        <translation>Una tarjeta de pago roja</translation>
    </message>
    <message>
        <source>A teal card for paying online</source>
        <translation>Una tarjeta verde azulado para pagar en línea</translation>
    </message>
    <message>
        <source>Order Stationery Online</source>
        <translation>Pedir papelería en línea</translation>
    </message>
    <message>
        <source>New Years</source>
        <translation>Año Nuevo</translation>
    </message>
    <message>
        <source>Valentine&apos;s Day</source>
        <translation>San Valentín</translation>
    </message>
    <message>
        <source>St. Patrick&apos;s Day</source>
        <translation>San Patricio</translation>
    </message>
    <message>
        <source>Easter</source>
        <translation>Pascua</translation>
    </message>
    <message>
        <source>Passover</source>
        <translation>Pésaj</translation>
    </message>
    <message>
        <source>Mother&apos;s Day</source>
        <translation>Día de la Madre</translation>
    </message>
    <message>
        <source>Father&apos;s Day</source>
        <translation>Día del Padre</translation>
    </message>
    <message>
        <source>Memorial Day</source>
        <translation>Memorial Day</translation>
    </message>
    <message>
        <source>Fourth of July</source>
        <translation>4 de Julio</translation>
    </message>
    <message>
        <source>Labor Day</source>
        <translation>Día del Trabajo</translation>
    </message>
    <message>
        <source>Grandparent&apos;s Day</source>
        <translation>Día de los Abuelos</translation>
    </message>
    <message>
        <source>Halloween</source>
        <translation>Halloween</translation>
    </message>
    <message>
        <source>Thanksgiving</source>
        <translation>Acción de Gracias</translation>
    </message>
    <message>
        <source>Christmas</source>
        <translation>Navidad</translation>
    </message>
    <message>
        <source>New Baby</source>
        <translation>Nacimiento</translation>
    </message>
    <message>
        <source>Engagement</source>
        <translation>Compromiso</translation>
    </message>
    <message>
        <source>Wedding</source>
        <translation>Boda</translation>
    </message>
    <message>
        <source>Graduation</source>
        <translation>Graduación</translation>
    </message>
    <message>
        <source>Sporting Events</source>
        <translation>Eventos deportivos</translation>
    </message>
    <message>
        <source>Anniversary</source>
        <translation>Aniversario</translation>
    </message>
    <message>
        <source>Religious</source>
        <translation>Fiestas religiosas</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestral</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <source>Seasonal</source>
        <translation>De temporada</translation>
    </message>
    <message>
        <source>Birthday Party</source>
        <translation>Fiesta de cumpleaños</translation>
    </message>
    <message>
        <source>Baby Shower</source>
        <translation>Baby shower</translation>
    </message>
    <message>
        <source>Bachelorette Party</source>
        <translation>Despedida de soltera</translation>
    </message>
    <message>
        <source>Baptism/Christening</source>
        <translation>Bautizo</translation>
    </message>
    <message>
        <source>Bridal Shower</source>
        <translation>Fiesta prenupcial</translation>
    </message>
    <message>
        <source>Brunch/Luncheon</source>
        <translation>Brunch/Almuerzo</translation>
    </message>
    <message>
        <source>Cocktails/Dinner</source>
        <translation>Cóctel/Cena</translation>
    </message>
    <message>
        <source>Engagement Party</source>
        <translation>Fiesta de compromiso</translation>
    </message>
    <message>
        <source>Family Reunion</source>
        <translation>Reunión familiar</translation>
    </message>
    <message>
        <source>Picnic/Outdoor</source>
        <translation>Pícnic/Al aire libre</translation>
    </message>
    <message>
        <source>Bachelor Party</source>
        <translation>Despedida de soltero</translation>
    </message>
    <message>
        <source>House Warming</source>
        <translation>Inauguración de la casa</translation>
    </message>
    <message>
        <source>Holiday Party</source>
        <translation>Fiesta de fin de año</translation>
    </message>
    <message>
        <source>New Years Party</source>
        <translation>Fiesta de Nochevieja</translation>
    </message>
</context>
<context>
    <name>editor::sidetitlewindow</name>
    <message>
        <source>Title:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Type part of a title</source>
        <translation>Escriba parte de un título</translation>
    </message>
    <message>
        <source>First</source>
        <translation>Primero</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Last</source>
        <translation>Último</translation>
    </message>
    <message>
        <source>Type the title, then move on or close the window to keep it.</source>
        <translation>Escriba el título y luego siga o cierre la ventana para conservarlo.</translation>
    </message>
    <message>
        <source>To change the titles, choose &quot;Add&quot; or &quot;Edit&quot;.</source>
        <translation>Para cambiar los títulos, elija «Añadir» o «Editar».</translation>
    </message>
    <message>
        <source>Title %1 of %2</source>
        <translation>Título %1 de %2</translation>
    </message>
    <message>
        <source>No titles</source>
        <translation>Sin títulos</translation>
    </message>
    <message>
        <source>No title contains &quot;%1&quot;</source>
        <translation>Ningún título contiene «%1»</translation>
    </message>
    <message>
        <source>Delete the title &quot;%1&quot;?</source>
        <translation>¿Eliminar el título «%1»?</translation>
    </message>
</context>
<context>
    <name>editor::templates</name>
    <message>
        <source>Newsletter Templates</source>
        <translation>Plantillas del boletín</translation>
    </message>
    <message>
        <source>Templates Page 1</source>
        <translation>Plantillas, página 1</translation>
    </message>
    <message>
        <source>Templates Page 2</source>
        <translation>Plantillas, página 2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Layout %1</source>
        <translation>Diseño %1</translation>
    </message>
    <message>
        <source>  Attach an Additional Page of Images  </source>
        <translation>  Adjuntar una página adicional de imágenes  </translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source> Select Pictures</source>
        <translation> Elegir imágenes</translation>
    </message>
    <message>
        <source>The additional pictures could not be stored.
%1</source>
        <translation>No se pudieron guardar las imágenes adicionales.
%1</translation>
    </message>
</context>
<context>
    <name>images</name>
    <message>
        <source>Image not available</source>
        <translation>Imagen no disponible</translation>
    </message>
</context>
<context>
    <name>mail</name>
    <message>
        <source>Cannot make the folder %1 private: %2</source>
        <translation>No se puede hacer privada la carpeta %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>No se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>Without a desktop keyring the password is kept encrypted in your own settings folder. That protects it from someone who copies the newsletter&apos;s data folder, but not from someone who can read your own files on this computer.</source>
        <translation>Sin el llavero del escritorio, la contraseña se guarda cifrada en su propia carpeta de configuración. Eso la protege de quien copie la carpeta de datos del boletín, pero no de quien pueda leer sus propios archivos en este equipo.</translation>
    </message>
    <message>
        <source>the key file %1 is missing</source>
        <translation>falta el archivo de clave %1</translation>
    </message>
    <message>
        <source>the key file %1 cannot be opened: %2</source>
        <translation>no se puede abrir el archivo de clave %1: %2</translation>
    </message>
    <message>
        <source>the key file %1 is damaged</source>
        <translation>el archivo de clave %1 está dañado</translation>
    </message>
    <message>
        <source>The encryption library could not be started.</source>
        <translation>No se pudo iniciar la biblioteca de cifrado.</translation>
    </message>
    <message>
        <source>the encryption library could not be started</source>
        <translation>no se pudo iniciar la biblioteca de cifrado</translation>
    </message>
    <message>
        <source>%1 cannot be opened: %2</source>
        <translation>no se puede abrir %1: %2</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 está vacío</translation>
    </message>
    <message>
        <source>%1 is damaged, or was sealed for other mail settings or with another key</source>
        <translation>%1 está dañado, o se selló para otra configuración de correo o con otra clave</translation>
    </message>
    <message>
        <source> The password kept in your own encrypted settings file was used.</source>
        <translation> Se usó la contraseña guardada en su propio archivo de configuración cifrado.</translation>
    </message>
    <message>
        <source> Your own encrypted settings file holds no password for these settings, so none was used.</source>
        <translation> Su propio archivo de configuración cifrado no contiene contraseña para esta configuración, así que no se usó ninguna.</translation>
    </message>
    <message>
        <source> The password kept in the older settings record was used.</source>
        <translation> Se usó la contraseña guardada en el registro de configuración anterior.</translation>
    </message>
    <message>
        <source>The page was not made.</source>
        <translation>La página no se creó.</translation>
    </message>
    <message>
        <source>The stored password could not be read (%1). Type it again in Email Settings.</source>
        <translation>No se pudo leer la contraseña guardada (%1). Escríbala de nuevo en la configuración del correo.</translation>
    </message>
    <message>
        <source>The password is kept in your desktop&apos;s keyring.</source>
        <translation>La contraseña se guarda en el llavero de su escritorio.</translation>
    </message>
    <message>
        <source>The password is kept encrypted in your own settings folder (%1).</source>
        <translation>La contraseña se guarda cifrada en su propia carpeta de configuración (%1).</translation>
    </message>
    <message>
        <source>The password could not be stored anywhere.</source>
        <translation>La contraseña no se pudo guardar en ningún sitio.</translation>
    </message>
    <message>
        <source>The desktop&apos;s keyring did not answer in time.</source>
        <translation>El llavero del escritorio no respondió a tiempo.</translation>
    </message>
    <message>
        <source>You stopped waiting for the desktop&apos;s keyring.</source>
        <translation>Dejó de esperar al llavero del escritorio.</translation>
    </message>
    <message>
        <source>Your desktop&apos;s keyring could not be used: it is not set up or not running.</source>
        <translation>No se pudo usar el llavero de su escritorio: no está configurado o no se está ejecutando.</translation>
    </message>
    <message>
        <source>A contact without a name</source>
        <translation>Un contacto sin nombre</translation>
    </message>
    <message>
        <source>%1 has no e-mail address.</source>
        <translation>%1 no tiene dirección de correo.</translation>
    </message>
    <message>
        <source>%1 has the e-mail address &quot;%2&quot;, which cannot be used.</source>
        <translation>%1 tiene la dirección de correo «%2», que no se puede usar.</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>%1 is ticked %2 times (%3) and would get the newsletter %2 times.</source>
        <translation>%1 está marcado %2 veces (%3) y recibiría el boletín %2 veces.</translation>
    </message>
    <message>
        <source>The main text has &quot;%1&quot;, which is not replaced by the first name. Write it as &lt;CONTACTNAME&gt;.</source>
        <translation>El texto principal contiene «%1», que no se sustituye por el nombre. Escríbalo como &lt;CONTACTNAME&gt;.</translation>
    </message>
    <message>
        <source>The main text has no &lt;CONTACTNAME&gt;, so every contact gets the same page without their name.</source>
        <translation>El texto principal no contiene &lt;CONTACTNAME&gt;, así que cada contacto recibe la misma página sin su nombre.</translation>
    </message>
    <message>
        <source>The main text has &lt;CONTACTNAME&gt; %1 times; only the first is replaced by the first name, the others print as typed.</source>
        <translation>El texto principal contiene &lt;CONTACTNAME&gt; %1 veces; solo el primero se sustituye por el nombre, los demás se imprimen tal cual.</translation>
    </message>
    <message>
        <source>Before the newsletter goes out, please look at this:
</source>
        <translation>Antes de enviar el boletín, revise esto:
</translation>
    </message>
    <message>
        <source>

Send it anyway, or cancel and put it right first?</source>
        <translation>

¿Enviarlo de todos modos, o cancelar y corregirlo primero?</translation>
    </message>
    <message>
        <source>Check Before Sending</source>
        <translation>Comprobación antes de enviar</translation>
    </message>
    <message>
        <source>Send Anyway</source>
        <translation>Enviar de todos modos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>No mail server is set. Fill it in under &quot;Configure Email Settings&quot;.</source>
        <translation>No hay ningún servidor de correo. Indíquelo en «Configurar el correo».</translation>
    </message>
    <message>
        <source>No sender address is set. Fill it in under &quot;Configure Email Settings&quot;.</source>
        <translation>No hay dirección de remitente. Indíquela en «Configurar el correo».</translation>
    </message>
    <message>
        <source>The sender address &quot;%1&quot; is not a usable e-mail address. Check it under &quot;Configure Email Settings&quot;.</source>
        <translation>La dirección de remitente «%1» no es una dirección de correo válida. Revísela en «Configurar el correo».</translation>
    </message>
    <message>
        <source>1 word may be misspelt in the main text.</source>
        <translation>1 palabra del texto principal puede estar mal escrita.</translation>
    </message>
    <message>
        <source>%1 words may be misspelt in the main text.</source>
        <translation>%1 palabras del texto principal pueden estar mal escritas.</translation>
    </message>
    <message>
        <source>A picture of the newsletter cannot be read; it would print as &quot;Image not available&quot;.</source>
        <translation>Una imagen del boletín no se puede leer; se imprimiría como «Imagen no disponible».</translation>
    </message>
    <message>
        <source>The picture %1 is missing or cannot be read; it would print as &quot;Image not available&quot;.</source>
        <translation>La imagen %1 falta o no se puede leer; se imprimiría como «Imagen no disponible».</translation>
    </message>
    <message>
        <source>The subject is empty.</source>
        <translation>El asunto está vacío.</translation>
    </message>
    <message>
        <source>Each message would be about %1 with its pictures; many mail servers refuse messages over 10 MB.</source>
        <translation>Cada mensaje ocuparía unos %1 con sus imágenes; muchos servidores de correo rechazan mensajes de más de 10 MB.</translation>
    </message>
    <message>
        <source>The server refused the user name or password. If your provider uses two-step sign-in, create an app password for this program.</source>
        <translation>El servidor rechazó el nombre de usuario o la contraseña. Si su proveedor usa verificación en dos pasos, cree una contraseña de aplicación para este programa.</translation>
    </message>
    <message>
        <source>The server wants a user name and password before it sends. Fill them in under &quot;Configure Email Settings&quot;.</source>
        <translation>El servidor pide nombre de usuario y contraseña antes de enviar. Indíquelos en «Configurar el correo».</translation>
    </message>
    <message>
        <source>The server&apos;s certificate could not be verified, so nothing was sent. Check the server name in Email Settings; it must be the name your provider gives.</source>
        <translation>No se pudo verificar el certificado del servidor, así que no se envió nada. Compruebe el nombre del servidor en la configuración del correo; debe ser el que indica su proveedor.</translation>
    </message>
    <message>
        <source>The server does not offer an encrypted connection (STARTTLS), so the password was not sent. Ask your provider for the server and port for encrypted sending.</source>
        <translation>El servidor no ofrece conexión cifrada (STARTTLS), así que no se envió la contraseña. Pida a su proveedor el servidor y el puerto para el envío cifrado.</translation>
    </message>
    <message>
        <source>An encrypted connection to the server could not be set up. Check the port in Email Settings: usually 587, or 465 for providers that ask for it.</source>
        <translation>No se pudo establecer una conexión cifrada con el servidor. Compruebe el puerto en la configuración del correo: normalmente 587, o 465 en los proveedores que lo piden.</translation>
    </message>
    <message>
        <source>The program could not connect to the mail server: nothing answers at that address and port. Check the server name and port in Email Settings.</source>
        <translation>El programa no pudo conectar con el servidor de correo: nada responde en esa dirección y puerto. Compruebe el nombre del servidor y el puerto en la configuración del correo.</translation>
    </message>
    <message>
        <source>The mail server was not found. Check its name in Email Settings and that the computer is connected to the internet.</source>
        <translation>No se encontró el servidor de correo. Compruebe su nombre en la configuración del correo y que el equipo está conectado a internet.</translation>
    </message>
    <message>
        <source>The mail server stopped answering (timed out). Check the internet connection, or try again later.</source>
        <translation>El servidor de correo dejó de responder (tiempo agotado). Compruebe la conexión a internet o vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The server refused this address. Check the contact&apos;s e-mail address.</source>
        <translation>El servidor rechazó esta dirección. Compruebe la dirección de correo del contacto.</translation>
    </message>
    <message>
        <source>The message is too large for this server. Use fewer or smaller pictures, or leave out the additional page.</source>
        <translation>El mensaje es demasiado grande para este servidor. Use menos imágenes o más pequeñas, o quite la página adicional.</translation>
    </message>
    <message>
        <source>The server is limiting how many messages may be sent. Set a lower limit in Email Settings, or send the rest later.</source>
        <translation>El servidor limita cuántos mensajes se pueden enviar. Ponga un límite menor en la configuración del correo o envíe el resto más tarde.</translation>
    </message>
    <message>
        <source>The server could not take the message just now. Try again later.</source>
        <translation>El servidor no pudo aceptar el mensaje en este momento. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The server refused the message.</source>
        <translation>El servidor rechazó el mensaje.</translation>
    </message>
    <message>
        <source>The connection to the server was lost before it accepted the message.</source>
        <translation>Se perdió la conexión con el servidor antes de que aceptara el mensaje.</translation>
    </message>
    <message>
        <source>The e-mail address is not usable. Check it in the contact book.</source>
        <translation>La dirección de correo no es válida. Revísela en la libreta de direcciones.</translation>
    </message>
    <message>
        <source>The newsletter page could not be made or read.</source>
        <translation>No se pudo crear o leer la página del boletín.</translation>
    </message>
    <message>
        <source>The mail server setting is not a server name (with &quot;:port&quot; if needed). Check it in Email Settings.</source>
        <translation>El servidor de correo indicado no es un nombre de servidor (con «:puerto» si hace falta). Revíselo en la configuración del correo.</translation>
    </message>
    <message>
        <source>Not sent: the run was stopped.</source>
        <translation>No enviado: el envío se detuvo.</translation>
    </message>
    <message>
        <source>The message could not be sent because of a network or server problem. Try again later.</source>
        <translation>No se pudo enviar el mensaje por un problema de red o del servidor. Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source> (The server said: </source>
        <translation> (El servidor dijo: </translation>
    </message>
    <message>
        <source>Skipped: no longer in the contact book.</source>
        <translation>Omitido: ya no está en la libreta de direcciones.</translation>
    </message>
    <message>
        <source>Skipped: the contact has no e-mail address now.</source>
        <translation>Omitido: el contacto ya no tiene dirección de correo.</translation>
    </message>
    <message>
        <source>Skipped: the contact&apos;s e-mail address is now %1.</source>
        <translation>Omitido: la dirección de correo del contacto ahora es %1.</translation>
    </message>
    <message>
        <source>

Not sent to:</source>
        <translation>

No enviado a:</translation>
    </message>
    <message>
        <source>Nothing was sent: none of those contacts is in the contact book as the run recorded them.</source>
        <translation>No se envió nada: ninguno de esos contactos está en la libreta de direcciones tal como el envío los registró.</translation>
    </message>
    <message>
        <source>Send the newsletter &quot;%1&quot; to this contact?</source>
        <translation>¿Enviar el boletín «%1» a este contacto?</translation>
    </message>
    <message>
        <source>Send the newsletter &quot;%1&quot; to these %2 contacts?</source>
        <translation>¿Enviar el boletín «%1» a estos %2 contactos?</translation>
    </message>
    <message>
        <source>
… and %1 more</source>
        <translation>
… y %1 más</translation>
    </message>
    <message>
        <source>The run could not be recorded in &quot;%1&quot;, so it cannot be resumed if it is cut short.</source>
        <translation>No se pudo registrar el envío en «%1», así que no podrá reanudarse si se interrumpe.</translation>
    </message>
    <message>
        <source>Email Newsletter</source>
        <translation>Enviar el boletín por correo</translation>
    </message>
    <message>
        <source>No contact is ticked, so no newsletter was sent.</source>
        <translation>No hay ningún contacto marcado, así que no se envió ningún boletín.</translation>
    </message>
    <message>
        <source>The newsletter was sent.</source>
        <translation>El boletín se envió.</translation>
    </message>
    <message>
        <source>The newsletter was not sent.</source>
        <translation>El boletín no se envió.</translation>
    </message>
    <message>
        <source>%1 of %2 newsletters were sent.</source>
        <translation>Se enviaron %1 de %2 boletines.</translation>
    </message>
    <message>
        <source>

Not sent:</source>
        <translation>

No enviado:</translation>
    </message>
    <message>
        <source>no e-mail address</source>
        <translation>sin dirección de correo</translation>
    </message>
    <message>
        <source>waiting %1: limit of %2 a minute</source>
        <translation>esperando %1: límite de %2 por minuto</translation>
    </message>
    <message>
        <source> The newsletter to %1 was sent, but the outbox does not know it. Make room on that disk before sending to the contacts not reached: at most %1 may receive it again.</source>
        <translation> El boletín para %1 se envió, pero la bandeja de salida no lo sabe. Libere espacio en ese disco antes de enviar a los contactos no alcanzados: como mucho %1 puede recibirlo otra vez.</translation>
    </message>
    <message>
        <source>Not sent: the run stopped because </source>
        <translation>No enviado: el envío se detuvo porque </translation>
    </message>
    <message>
        <source>waiting %1 before trying %2 again</source>
        <translation>esperando %1 antes de volver a intentar con %2</translation>
    </message>
    <message>
        <source>These settings work: nothing was sent.</source>
        <translation>Esta configuración funciona: no se envió nada.</translation>
    </message>
    <message>
        <source>The connection is not encrypted: the server offers no TLS.</source>
        <translation>La conexión no está cifrada: el servidor no ofrece TLS.</translation>
    </message>
    <message>
        <source>No user name is set, so no login was tried.</source>
        <translation>No hay nombre de usuario, así que no se intentó iniciar sesión.</translation>
    </message>
    <message>
        <source>Logged in as %1.</source>
        <translation>Sesión iniciada como %1.</translation>
    </message>
    <message>
        <source>The test was stopped before it ended.</source>
        <translation>La prueba se detuvo antes de terminar.</translation>
    </message>
    <message>
        <source>The server sent a different certificate from the one you chose to trust, so the connection was stopped before the password was sent.</source>
        <translation>El servidor envió un certificado distinto del que eligió como de confianza, así que la conexión se cortó antes de enviar la contraseña.</translation>
    </message>
    <message>
        <source>Reached the mail server %1.</source>
        <translation>Se contactó con el servidor de correo %1.</translation>
    </message>
    <message>
        <source>The connection is encrypted (TLS).</source>
        <translation>La conexión está cifrada (TLS).</translation>
    </message>
    <message>
        <source>The sender address &quot;%1&quot; is not a usable e-mail address. Check it in Email Settings.</source>
        <translation>La dirección de remitente «%1» no es una dirección de correo válida. Revísela en la configuración del correo.</translation>
    </message>
    <message>
        <source>There is no e-mail address. Add one in the contact book.</source>
        <translation>No hay dirección de correo. Añada una en la libreta de direcciones.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a usable e-mail address. Check it in the contact book.</source>
        <translation>«%1» no es una dirección de correo válida. Revísela en la libreta de direcciones.</translation>
    </message>
    <message>
        <source>The attachment &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer el adjunto «%1».</translation>
    </message>
    <message>
        <source>The mail server &quot;%1&quot; is not a host name (with &quot;:port&quot; if needed). Check it in Email Settings.</source>
        <translation>El servidor de correo «%1» no es un nombre de host (con «:puerto» si hace falta). Revíselo en la configuración del correo.</translation>
    </message>
    <message>
        <source>No test was sent: %1</source>
        <translation>No se envió ninguna prueba: %1</translation>
    </message>
    <message>
        <source>No test was sent: No contact is ticked.</source>
        <translation>No se envió ninguna prueba: no hay ningún contacto marcado.</translation>
    </message>
    <message>
        <source>No test was sent: the sender address in Email Settings is not a usable e-mail address, and the test goes to it.</source>
        <translation>No se envió ninguna prueba: la dirección de remitente de la configuración del correo no es válida, y la prueba se envía a ella.</translation>
    </message>
    <message>
        <source>the first ticked contact</source>
        <translation>el primer contacto marcado</translation>
    </message>
    <message>
        <source>A test of the message for %1 was sent to %2.</source>
        <translation>Se envió a %2 una prueba del mensaje para %1.</translation>
    </message>
    <message>
        <source>The test to %1 was stopped and not sent.</source>
        <translation>La prueba para %1 se detuvo y no se envió.</translation>
    </message>
    <message>
        <source>The test to %1 was not sent: %2</source>
        <translation>La prueba para %1 no se envió: %2</translation>
    </message>
    <message>
        <source>Not sent: </source>
        <translation>No enviado: </translation>
    </message>
    <message>
        <source>Google lets mail programs send only with an app password: turn on 2-Step Verification in your Google Account, create an app password there and type it as the password. The user name is your whole Gmail address.</source>
        <translation>Google solo deja enviar a los programas de correo con una contraseña de aplicación: active la verificación en dos pasos en su cuenta de Google, cree allí una contraseña de aplicación y escríbala como contraseña. El nombre de usuario es su dirección de Gmail completa.</translation>
    </message>
    <message>
        <source>With two-step verification on, Microsoft asks for an app password, made in your Microsoft account&apos;s security settings. Microsoft may refuse mail programs that sign in with a password at all; if &quot;Test Settings&quot; fails although the password is right, send with another provider. The user name is your whole address.</source>
        <translation>Con la verificación en dos pasos activada, Microsoft pide una contraseña de aplicación, creada en la configuración de seguridad de su cuenta de Microsoft. Microsoft puede rechazar del todo a los programas de correo que inician sesión con contraseña; si «Probar la configuración» falla aunque la contraseña sea correcta, envíe con otro proveedor. El nombre de usuario es su dirección completa.</translation>
    </message>
    <message>
        <source>Yahoo asks mail programs for an app password: create one under Account Security in your Yahoo account and type it as the password. The user name is your whole address.</source>
        <translation>Yahoo pide a los programas de correo una contraseña de aplicación: cree una en «Seguridad de la cuenta» de su cuenta de Yahoo y escríbala como contraseña. El nombre de usuario es su dirección completa.</translation>
    </message>
    <message>
        <source>AOL asks mail programs for an app password: create one in your AOL account&apos;s security settings and type it as the password.</source>
        <translation>AOL pide a los programas de correo una contraseña de aplicación: cree una en la configuración de seguridad de su cuenta de AOL y escríbala como contraseña.</translation>
    </message>
    <message>
        <source>Apple asks mail programs for an app-specific password: create one under Sign-In and Security in your Apple Account and type it as the password. The user name is your whole iCloud address.</source>
        <translation>Apple pide a los programas de correo una contraseña específica de app: cree una en «Inicio de sesión y seguridad» de su cuenta de Apple y escríbala como contraseña. El nombre de usuario es su dirección de iCloud completa.</translation>
    </message>
    <message>
        <source>Turn on &quot;POP3/IMAP access&quot; in the settings of your GMX mailbox first; then your usual GMX password works. The user name is your whole address.</source>
        <translation>Active primero el «acceso POP3/IMAP» en la configuración de su buzón de GMX; después funciona su contraseña habitual de GMX. El nombre de usuario es su dirección completa.</translation>
    </message>
    <message>
        <source>Turn on &quot;POP3/IMAP access&quot; in the settings of your WEB.DE mailbox first; then your usual WEB.DE password works. The user name is your whole address.</source>
        <translation>Active primero el «acceso POP3/IMAP» en la configuración de su buzón de WEB.DE; después funciona su contraseña habitual de WEB.DE. El nombre de usuario es su dirección completa.</translation>
    </message>
    <message>
        <source>Telekom asks mail programs for a separate e-mail password, set in the Telekom customer centre; the password you sign in with there does not work. The user name is your whole address.</source>
        <translation>Telekom pide a los programas de correo una contraseña de correo aparte, que se establece en el área de clientes de Telekom; la contraseña con la que inicia sesión allí no sirve. El nombre de usuario es su dirección completa.</translation>
    </message>
    <message>
        <source>Use your whole Orange address as the user name and its mailbox password.</source>
        <translation>Use su dirección de Orange completa como nombre de usuario y la contraseña del buzón.</translation>
    </message>
    <message>
        <source>Use your whole Free address as the user name and its mailbox password.</source>
        <translation>Use su dirección de Free completa como nombre de usuario y la contraseña del buzón.</translation>
    </message>
    <message>
        <source>Use your whole Libero address as the user name and its mailbox password.</source>
        <translation>Use su dirección de Libero completa como nombre de usuario y la contraseña del buzón.</translation>
    </message>
    <message>
        <source>BT asks mail programs for a separate security key (an app password), made in My BT under your e-mail settings.</source>
        <translation>BT pide a los programas de correo una clave de seguridad aparte (una contraseña de aplicación), creada en «My BT» en la configuración del correo.</translation>
    </message>
    <message>
        <source>Port %1 with STARTTLS</source>
        <translation>Puerto %1 con STARTTLS</translation>
    </message>
    <message>
        <source>Port %1 with TLS</source>
        <translation>Puerto %1 con TLS</translation>
    </message>
    <message>
        <source>%1. %2
Help: %3</source>
        <translation>%1. %2
Ayuda: %3</translation>
    </message>
    <message>
        <source>The outbox that records the run could not be opened, so nobody was mailed.</source>
        <translation>No se pudo abrir la bandeja de salida que registra el envío, así que no se envió a nadie.</translation>
    </message>
</context>
<context>
    <name>mail::KeyringWaitRow</name>
    <message>
        <source>Waiting for your desktop keyring…</source>
        <translation>Esperando al llavero del escritorio…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop waiting for the keyring</source>
        <translation>Dejar de esperar al llavero</translation>
    </message>
</context>
<context>
    <name>mail::MimeBuilder</name>
    <message>
        <source>The newsletter reads:</source>
        <translation>El boletín dice:</translation>
    </message>
</context>
<context>
    <name>mail::emailcontacts2</name>
    <message>
        <source>Newsletter picture</source>
        <translation>Imagen del boletín</translation>
    </message>
    <message>
        <source>Email Newsletter</source>
        <translation>Enviar el boletín por correo</translation>
    </message>
    <message>
        <source>Select Contacts to Email Newsletter to:</source>
        <translation>Elija los contactos a los que enviar el boletín:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Asunto:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Mensaje:</translation>
    </message>
    <message>
        <source>Subject</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Send Emails</source>
        <translation>Enviar correos</translation>
    </message>
    <message>
        <source>Send Test</source>
        <translation>Enviar prueba</translation>
    </message>
    <message>
        <source>Sends the first ticked contact&apos;s message to your own address</source>
        <translation>Envía el mensaje del primer contacto marcado a su propia dirección</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Configure Email Settings</source>
        <translation>Configurar el correo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Nothing was sent: you stopped waiting for the desktop&apos;s keyring.</source>
        <translation>No se envió nada: dejó de esperar al llavero del escritorio.</translation>
    </message>
    <message>
        <source>Nothing was sent: </source>
        <translation>No se envió nada: </translation>
    </message>
    <message>
        <source>Forget it</source>
        <translation>Olvidarlo</translation>
    </message>
    <message>
        <source>The last run stopped after %1 of %2: %3 not sent yet</source>
        <translation>El último envío se detuvo tras %1 de %2: %3 aún sin enviar</translation>
    </message>
    <message>
        <source>The last run sent %1 of %2: %3 failed</source>
        <translation>El último envío mandó %1 de %2: %3 fallidos</translation>
    </message>
    <message>
        <source>Send to the %1 not sent</source>
        <translation>Enviar a los %1 no enviados</translation>
    </message>
    <message>
        <source>Send again to the one that failed</source>
        <translation>Volver a enviar al fallido</translation>
    </message>
    <message>
        <source>Send again to the %1 that failed</source>
        <translation>Volver a enviar a los %1 fallidos</translation>
    </message>
    <message>
        <source>Sending Test…</source>
        <translation>Enviando prueba…</translation>
    </message>
    <message>
        <source>The newsletter is still being sent. Stop sending and close the window?</source>
        <translation>El boletín todavía se está enviando. ¿Detener el envío y cerrar la ventana?</translation>
    </message>
    <message>
        <source> First Name</source>
        <translation> Nombre</translation>
    </message>
    <message>
        <source> Email:</source>
        <translation> Correo:</translation>
    </message>
</context>
<context>
    <name>mail::emailsettings</name>
    <message>
        <source>Limit</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>Messages a minute at most; blank for no limit</source>
        <translation>Mensajes por minuto como máximo; vacío para no poner límite</translation>
    </message>
    <message>
        <source>(optional some ISP&apos;s don&apos;t require this)</source>
        <translation>(opcional, algunos proveedores no lo piden)</translation>
    </message>
    <message>
        <source>(stored — type to change)</source>
        <translation>(guardada — escriba para cambiarla)</translation>
    </message>
    <message>
        <source>Server: %1
Issued to: %2
Issued by: %3
</source>
        <translation>Servidor: %1
Emitido para: %2
Emitido por: %3
</translation>
    </message>
    <message>
        <source>Valid until: %1
</source>
        <translation>Válido hasta: %1
</translation>
    </message>
    <message>
        <source>SHA-256 fingerprint:
%1

Trust this certificate for %2?</source>
        <translation>Huella SHA-256:
%1

¿Confiar en este certificado para %2?</translation>
    </message>
    <message>
        <source>Email Settings</source>
        <translation>Configuración del correo</translation>
    </message>
    <message>
        <source>If you don&apos;t know the information below, please contact your internet service provider.  You may also find this information in your Outlook Express or Outlook Program.</source>
        <translation>Si no conoce los datos de abajo, pídalos a su proveedor de Internet. También puede encontrarlos en la configuración de su programa de correo.</translation>
    </message>
    <message>
        <source>SMTP:</source>
        <translation>SMTP:</translation>
    </message>
    <message>
        <source>example:  smtp.example.com</source>
        <translation>ejemplo:  smtp.example.com</translation>
    </message>
    <message>
        <source>smtp.example.com  uses port 587 with STARTTLS
smtp.example.com:465  uses TLS
smtp.example.com:25  uses port 25</source>
        <translation>smtp.example.com  usa el puerto 587 con STARTTLS
smtp.example.com:465  usa TLS
smtp.example.com:25  usa el puerto 25</translation>
    </message>
    <message>
        <source>Sender Email:</source>
        <translation>Correo del remitente:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Limit:</source>
        <translation>Límite:</translation>
    </message>
    <message>
        <source>messages a minute at most (blank: no limit)</source>
        <translation>mensajes por minuto como máximo (vacío: sin límite)</translation>
    </message>
    <message>
        <source>Show the newsletter inside the message</source>
        <translation>Mostrar el boletín dentro del mensaje</translation>
    </message>
    <message>
        <source>Test Settings</source>
        <translation>Probar la configuración</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The mail settings could not all be stored.
%1</source>
        <translation>No se pudo guardar toda la configuración del correo.
%1</translation>
    </message>
    <message>
        <source>Testing…</source>
        <translation>Probando…</translation>
    </message>
    <message>
        <source>No test was made: </source>
        <translation>No se hizo ninguna prueba: </translation>
    </message>
    <message>
        <source>Stop Test</source>
        <translation>Detener la prueba</translation>
    </message>
    <message>
        <source>Trust This Certificate</source>
        <translation>Confiar en este certificado</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Sender Name:</source>
        <translation>Nombre del remitente:</translation>
    </message>
    <message>
        <source>If your provider has changed its certificate, you can trust the new one instead.

</source>
        <translation>Si su proveedor ha cambiado su certificado, puede confiar en el nuevo en su lugar.

</translation>
    </message>
    <message>
        <source>A private or self-made server can still be used if you trust exactly this certificate. Only do so if it is your own server or your provider confirms the fingerprint.

</source>
        <translation>Un servidor privado o propio se puede usar igualmente si confía exactamente en este certificado. Hágalo solo si es su propio servidor o si su proveedor confirma la huella digital.

</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>Provider:</source>
        <translation>Proveedor:</translation>
    </message>
</context>
<context>
    <name>mail::sendprogress</name>
    <message>
        <source>Sending Email</source>
        <translation>Enviando correos</translation>
    </message>
    <message>
        <source>Getting the pages ready</source>
        <translation>Preparando las páginas</translation>
    </message>
    <message>
        <source>Messages sent</source>
        <translation>Mensajes enviados</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>%1 of %2 — sending to %3</source>
        <translation>%1 de %2 — enviando a %3</translation>
    </message>
    <message>
        <source>Stopping: no further message is sent.</source>
        <translation>Deteniendo: no se envía ningún mensaje más.</translation>
    </message>
</context>
<context>
    <name>mail::sendresults</name>
    <message>
        <source>Email Results</source>
        <translation>Resultados del envío</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Tick only the failed ones</source>
        <translation>Marcar solo los fallidos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Enviado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallido</translation>
    </message>
    <message>
        <source>Not sent</source>
        <translation>No enviado</translation>
    </message>
    <message>
        <source>No contact is ticked, so no newsletter was sent.</source>
        <translation>No hay ningún contacto marcado, así que no se envió ningún boletín.</translation>
    </message>
    <message>
        <source>%1 of %2 sent</source>
        <translation>%1 de %2 enviados</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 fallidos</translation>
    </message>
    <message>
        <source>, %1 not sent</source>
        <translation>, %1 no enviados</translation>
    </message>
    <message>
        <source> The run stopped: </source>
        <translation> El envío se detuvo: </translation>
    </message>
    <message>
        <source> The run was stopped.</source>
        <translation> El envío se detuvo.</translation>
    </message>
    <message>
        <source>(no e-mail address)</source>
        <translation>(sin dirección de correo)</translation>
    </message>
</context>
<context>
    <name>output</name>
    <message>
        <source>There is no page layout &quot;%1&quot;.</source>
        <translation>No existe el diseño de página «%1».</translation>
    </message>
    <message>
        <source>The page for &quot;%1&quot; could not be made.</source>
        <translation>No se pudo crear la página para «%1».</translation>
    </message>
    <message>
        <source>en_US</source>
        <comment>The locale whose month and weekday names the pages and lists use: de_DE, fr_FR, es_ES, ...</comment>
        <translation>es_ES</translation>
    </message>
    <message>
        <source>MMMM d, yyyy</source>
        <comment>A date on a page or list (QDate format; MMMM is the month&apos;s name)</comment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <comment>A birthday without its year (QDate format)</comment>
        <translation>d &apos;de&apos; MMMM</translation>
    </message>
    <message>
        <source>the disk holding the folder %1 is full</source>
        <translation>el disco que contiene la carpeta %1 está lleno</translation>
    </message>
    <message>
        <source>the folder %1 cannot be written or its disk is full</source>
        <translation>no se puede escribir en la carpeta %1 o su disco está lleno</translation>
    </message>
    <message>
        <source>The page could not be written to &quot;%1&quot;: %2.

Free some space on that disk or make the folder writable, then try again.</source>
        <translation>No se pudo escribir la página en «%1»: %2.

Libere espacio en ese disco o permita escribir en la carpeta, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The page could not be saved as &quot;%1&quot;. Check that no folder of that name is in the way and that the folder may be written.</source>
        <translation>No se pudo guardar la página como «%1». Compruebe que no haya una carpeta con ese nombre y que se pueda escribir en la carpeta.</translation>
    </message>
    <message>
        <source>Label Alignment Test</source>
        <translation>Prueba de alineación de etiquetas</translation>
    </message>
    <message>
        <source>A page cannot be painted at %1 dpi: from %2 to %3 dpi.</source>
        <translation>No se puede dibujar una página a %1 ppp: de %2 a %3 ppp.</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; has no page %2.</source>
        <translation>El informe «%1» no tiene página %2.</translation>
    </message>
    <message>
        <source>The report &quot;%1&quot; has no pages.</source>
        <translation>El informe «%1» no tiene páginas.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could not be written.</source>
        <translation>No se pudo escribir «%1».</translation>
    </message>
    <message>
        <source>Additional Images</source>
        <translation>Imágenes adicionales</translation>
    </message>
    <message>
        <source>Phone Book</source>
        <translation>Listín telefónico</translation>
    </message>
    <message>
        <source>Phone Book with Images</source>
        <translation>Listín telefónico con imágenes</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Listín de direcciones</translation>
    </message>
    <message>
        <source>Detailed Address Book</source>
        <translation>Listín de direcciones detallado</translation>
    </message>
    <message>
        <source>Address Labels</source>
        <translation>Etiquetas de dirección</translation>
    </message>
    <message>
        <source>Envelopes</source>
        <translation>Sobres</translation>
    </message>
    <message>
        <source>Birthday List</source>
        <translation>Lista de cumpleaños</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Boletín</translation>
    </message>
    <message>
        <source>the element &quot;%1&quot;</source>
        <translation>el elemento «%1»</translation>
    </message>
    <message>
        <source>The report layout &quot;%1&quot; cannot be used: in %2 of the file %3, &quot;%4&quot; (%5) is %6, but it must be a number from %7 to %8. Correct the file or remove it to use the installed layout.</source>
        <translation>El diseño de informe «%1» no se puede usar: en %2 del archivo %3, «%4» (%5) vale %6, pero debe ser un número de %7 a %8. Corrija el archivo o elimínelo para usar el diseño instalado.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a report name.</source>
        <translation>«%1» no es un nombre de informe.</translation>
    </message>
    <message>
        <source>The report layout &quot;%1&quot; names its bases in a circle.</source>
        <translation>El diseño de informe «%1» nombra sus bases en círculo.</translation>
    </message>
    <message>
        <source>The report layout &quot;%1&quot; was not found.</source>
        <translation>No se encontró el diseño de informe «%1».</translation>
    </message>
    <message>
        <source>The report layout &quot;%1&quot; names &quot;%2&quot; as its base, which is not a report name (bases are other layouts in the reports folder). Correct the file %3.</source>
        <translation>El diseño de informe «%1» nombra «%2» como base, que no es un nombre de informe (las bases son otros diseños de la carpeta reports). Corrija el archivo %3.</translation>
    </message>
    <message>
        <source>The report layout &quot;%1&quot; cannot be read.</source>
        <translation>No se puede leer el diseño de informe «%1».</translation>
    </message>
    <message>
        <source>it holds no layout</source>
        <translation>no contiene ningún diseño</translation>
    </message>
    <message>
        <source>%1 at character %2</source>
        <translation>%1 en el carácter %2</translation>
    </message>
    <message>
        <source>The report layout file %1 cannot be used: %2.

Put back the layout as installed (reinstall the program), or mend your own copy of it.</source>
        <translation>No se puede usar el archivo de diseño de informe %1: %2.

Restaure el diseño instalado (reinstale el programa) o repare su propia copia.</translation>
    </message>
    <message>
        <source>the layout</source>
        <translation>el diseño</translation>
    </message>
    <message>
        <source>The report layout &quot;%1&quot; cannot be used: in the file %2 the page %3 is %4 points, but it must be from 72 to 3000. Correct the file or remove it to use the installed layout.</source>
        <translation>El diseño de informe «%1» no se puede usar: en el archivo %2 la página %3 mide %4 puntos, pero debe medir de 72 a 3000. Corrija el archivo o elimínelo para usar el diseño instalado.</translation>
    </message>
    <message>
        <source>The last word of the main text will not print in this layout.</source>
        <translation>La última palabra del texto principal no se imprimirá en este diseño.</translation>
    </message>
    <message>
        <source>About %1 words (%2%) of the main text will not print in this layout.</source>
        <translation>Unas %1 palabras (%2 %) del texto principal no se imprimirán en este diseño.</translation>
    </message>
    <message>
        <source>Contact %1</source>
        <translation>Contacto %1</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <comment>a contact&apos;s name, a page&apos;s title</comment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>friends</source>
        <translation>amigos</translation>
    </message>
</context>
<context>
    <name>output::printcontacts</name>
    <message>
        <source>Print Newsletter</source>
        <translation>Imprimir el boletín</translation>
    </message>
    <message>
        <source> First Name</source>
        <translation> Nombre</translation>
    </message>
    <message>
        <source> Last Name</source>
        <translation> Apellidos</translation>
    </message>
    <message>
        <source>Select Contacts to Print Newsletter to:</source>
        <translation>Elija los contactos para los que imprimir el boletín:</translation>
    </message>
    <message>
        <source> Preview / Print</source>
        <translation> Vista previa / Imprimir</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>reports</name>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Address Book</source>
        <translation>Listín de direcciones</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Birthday List</source>
        <translation>Lista de cumpleaños</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Cell  {record.cellphone}</source>
        <translation>Móvil  {record.cellphone}</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>E-mail and phone</source>
        <translation>Correo y teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Fax  {record.fax}</source>
        <translation>Fax  {record.fax}</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Casa</translation>
    </message>
    <message>
        <source>Home  {record.hphone}</source>
        <translation>Casa  {record.hphone}</translation>
    </message>
    <message>
        <source>Interests</source>
        <translation>Intereses</translation>
    </message>
    <message>
        <source>More Pictures</source>
        <translation>Más imágenes</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Name and address</source>
        <translation>Nombre y dirección</translation>
    </message>
    <message>
        <source>No contacts are ticked for printing.</source>
        <translation>No hay contactos marcados para imprimir.</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Page {page}</source>
        <translation>Página {page}</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Phone Book</source>
        <translation>Listín telefónico</translation>
    </message>
    <message>
        <source>Work</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Work  {record.cophone}</source>
        <translation>Trabajo  {record.cophone}</translation>
    </message>
</context>
<context>
    <name>shell</name>
    <message>
        <source>Something went wrong: %1</source>
        <translation>Algo salió mal: %1</translation>
    </message>
    <message>
        <source>Something went wrong that the program did not expect.</source>
        <translation>Algo salió mal de un modo que el programa no esperaba.</translation>
    </message>
    <message>
        <source>Something went wrong: %1

What was stored before is kept; please try again.</source>
        <translation>Algo salió mal: %1

Lo que estaba guardado se conserva; vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>The help pages could not be found. They belong in the program&apos;s folder:
%1</source>
        <translation>No se encontraron las páginas de ayuda. Deben estar en la carpeta del programa:
%1</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de la ayuda</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>Pseudo</source>
        <translation>Pseudo</translation>
    </message>
    <message>
        <source>What you typed in the newsletter could not be stored.</source>
        <translation>No se pudo guardar lo que escribió en el boletín.</translation>
    </message>
    <message>
        <source>

The disk may be full or the data folder may not be writable. Choose No to go back to the newsletter, make room, and choose Exit again; choose Yes to quit without storing it.

Quit without storing?</source>
        <translation>

Puede que el disco esté lleno o que no se pueda escribir en la carpeta de datos. Elija No para volver al boletín, liberar espacio y elegir Salir otra vez; elija Sí para salir sin guardar.

¿Salir sin guardar?</translation>
    </message>
    <message>
        <source>Preview of the picture</source>
        <translation>Vista previa de la imagen</translation>
    </message>
    <message>
        <source>Point at a picture to see it here.</source>
        <translation>Señale una imagen para verla aquí.</translation>
    </message>
    <message>
        <source>No preview: this file is not a picture the program can read.</source>
        <translation>Sin vista previa: este archivo no es una imagen que el programa pueda leer.</translation>
    </message>
    <message>
        <source>Preview of %1</source>
        <translation>Vista previa de %1</translation>
    </message>
    <message>
        <source>Pictures (*.jpg *.jpeg *.png *.heic *.heif *.tif *.tiff *.webp *.gif *.bmp);;All files (*)</source>
        <translation>Imágenes (*.jpg *.jpeg *.png *.heic *.heif *.tif *.tiff *.webp *.gif *.bmp);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Choose a Picture</source>
        <translation>Elegir una imagen</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Buscar en</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>The PDF file &quot;%1&quot; could not be written. Choose a folder you can write to, then try again.</source>
        <translation>No se pudo escribir el archivo PDF «%1». Elija una carpeta en la que pueda escribir y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The pages could not be sent to the printer &quot;%1&quot;. Check that it is switched on and connected, then try again.</source>
        <translation>No se pudieron enviar las páginas a la impresora «%1». Compruebe que esté encendida y conectada, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>See you next time</source>
        <translation>Hasta la próxima</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contenido</translation>
    </message>
    <message>
        <source>&lt; &amp;Back</source>
        <translation>&lt; &amp;Atrás</translation>
    </message>
    <message>
        <source>&amp;Forward &gt;</source>
        <translation>A&amp;delante &gt;</translation>
    </message>
</context>
<context>
    <name>shell::QtAsker</name>
    <message>
        <source>Page %1 of %2 of %3</source>
        <translation>Página %1 de %2 – %3</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>which page, whose page</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>shell::about</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>Fendry Photo Newsletter Creator</source>
        <translation>Fendry Photo Newsletter Creator</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>%1 (the help is in English)</source>
        <translation>%1 (la ayuda está en inglés)</translation>
    </message>
    <message>
        <source>Check for Updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>shell::it</name>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Undo	CTRL+Z</source>
        <translation>&amp;Deshacer	Ctrl+Z</translation>
    </message>
    <message>
        <source>&amp;Redo	CTRL+R</source>
        <translation>&amp;Rehacer	Ctrl+R</translation>
    </message>
    <message>
        <source>Cu&amp;t	Ctrl+X</source>
        <translation>Cor&amp;tar	Ctrl+X</translation>
    </message>
    <message>
        <source>&amp;Copy	Ctrl+C</source>
        <translation>&amp;Copiar	Ctrl+C</translation>
    </message>
    <message>
        <source>&amp;Paste	Ctrl+V</source>
        <translation>&amp;Pegar	Ctrl+V</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Select A&amp;ll	Ctrl+A</source>
        <translation>Seleccionar t&amp;odo	Ctrl+A</translation>
    </message>
    <message>
        <source>&amp;Order Stationery</source>
        <translation>&amp;Pedir papelería</translation>
    </message>
    <message>
        <source>&amp;More Clipart on the Web</source>
        <translation>&amp;Más imágenes prediseñadas en Internet</translation>
    </message>
    <message>
        <source>&amp;Tell a Friend</source>
        <translation>Recomendar a un &amp;amigo</translation>
    </message>
    <message>
        <source>&amp;Join Newsletter</source>
        <translation>&amp;Suscribirse a nuestro boletín</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Tech Support</source>
        <translation>Soporte &amp;técnico</translation>
    </message>
    <message>
        <source>&amp;Suggestions / Comments</source>
        <translation>&amp;Sugerencias / Comentarios</translation>
    </message>
    <message>
        <source>Check for &amp;Updates</source>
        <translation>Buscar &amp;actualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Fendry Newsletter and Invitation Creator</source>
        <translation>Acerca &amp;de Fendry Newsletter and Invitation Creator</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Other</source>
        <translation>&amp;Otros</translation>
    </message>
    <message>
        <source>&amp;Print Preview…</source>
        <translation>&amp;Vista previa de impresión…</translation>
    </message>
</context>
<context>
    <name>store</name>
    <message>
        <source>The data folder %1 does not exist.

Start the program again: it makes the folder anew. If your tables were there, put back a copy of the folder.</source>
        <translation>La carpeta de datos %1 no existe.

Vuelva a iniciar el programa: creará la carpeta de nuevo. Si sus tablas estaban allí, restaure una copia de la carpeta.</translation>
    </message>
    <message>
        <source>The table file %1 cannot be made: the data folder %2 cannot be written (it may be full or read-only).

Free some space or ask for write permission, then try again.</source>
        <translation>No se puede crear el archivo de tabla %1: no se puede escribir en la carpeta de datos %2 (puede estar llena o ser de solo lectura).

Libere espacio o pida permiso de escritura, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The table store cannot start: the SQLite driver for Qt is missing. Install the package libqt6sql6-sqlite.</source>
        <translation>El almacén de tablas no puede iniciarse: falta el controlador SQLite para Qt. Instale el paquete libqt6sql6-sqlite.</translation>
    </message>
    <message>
        <source>The file %1 is a table file of another program, not the %2 table of this program.

Nothing was written to it. Move it to another folder (it may belong to another program) and start the program again: the table is then made anew. If you have a copy of your own %3, put it back in its place.</source>
        <translation>El archivo %1 es un archivo de tabla de otro programa, no la tabla %2 de este programa.

No se escribió nada en él. Muévalo a otra carpeta (puede pertenecer a otro programa) y vuelva a iniciar el programa: la tabla se creará de nuevo. Si tiene una copia de su propio %3, póngala en su lugar.</translation>
    </message>
    <message>
        <source>The file %1 is damaged or is not a table file of this program.

Nothing was written to it. Move the file to another folder (keep it as a copy) and start the program again: the table is then made anew.</source>
        <translation>El archivo %1 está dañado o no es un archivo de tabla de este programa.

No se escribió nada en él. Mueva el archivo a otra carpeta (consérvelo como copia) y vuelva a iniciar el programa: la tabla se creará de nuevo.</translation>
    </message>
    <message>
        <source>The table file %1 is damaged: part of it cannot be read.

Nothing was printed, sent or written from it. Close the program and put back a copy of the file if you have one, or let SQLite&apos;s recovery (sqlite3 %1 .recover) save what can be read into a new file and put that in its place.</source>
        <translation>El archivo de tabla %1 está dañado: una parte no se puede leer.

No se imprimió, envió ni escribió nada de él. Cierre el programa y restaure una copia del archivo si la tiene, o deje que la recuperación de SQLite (sqlite3 %1 .recover) guarde lo legible en un archivo nuevo y póngalo en su lugar.</translation>
    </message>
    <message>
        <source>The table file %1 cannot be written: the file or its data folder is read-only.

Ask the owner of the folder for write permission, or give yourself write permission to the file, then try again.</source>
        <translation>No se puede escribir el archivo de tabla %1: el archivo o su carpeta de datos es de solo lectura.

Pida permiso de escritura al propietario de la carpeta, o dese permiso de escritura sobre el archivo, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The table file %1 is in use by another copy of the program and stayed locked after %2 retries.

Wait a moment and try again.</source>
        <translation>El archivo de tabla %1 lo usa otra copia del programa y siguió bloqueado tras %2 intentos.

Espere un momento y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The table file %1 cannot be written: the disk holding the folder %2 is full.

Nothing was lost that was stored before. Free some space on that disk and try again.</source>
        <translation>No se puede escribir el archivo de tabla %1: el disco que contiene la carpeta %2 está lleno.

No se perdió nada de lo guardado antes. Libere espacio en ese disco y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The table file %1 cannot be opened (%2).

Check that the data folder %3 exists and that you may read and write it, then try again.</source>
        <translation>No se puede abrir el archivo de tabla %1 (%2).

Compruebe que la carpeta de datos %3 existe y que puede leerla y escribir en ella, y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>The table file %1 could not be read or written (%2: %3).

Try again; if it keeps failing, make a copy of the data folder %4 before anything else.</source>
        <translation>No se pudo leer o escribir el archivo de tabla %1 (%2: %3).

Vuelva a intentarlo; si sigue fallando, haga antes de nada una copia de la carpeta de datos %4.</translation>
    </message>
    <message>
        <source>The program&apos;s installed table content is missing; reinstall the program.</source>
        <translation>Falta el contenido de tablas instalado con el programa; reinstale el programa.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be written (it is read-only or its disk is full).

The program keeps your newsletter and contacts there, so it cannot go on. Free some space on that disk, or ask the owner of the folder for write permission, or copy the folder to a place you can write to.</source>
        <translation>No se puede escribir en la carpeta de datos %1 (es de solo lectura o su disco está lleno).

El programa guarda allí su boletín y sus contactos, así que no puede continuar. Libere espacio en ese disco, pida permiso de escritura al propietario de la carpeta o copie la carpeta a un lugar donde pueda escribir.</translation>
    </message>
    <message>
        <source>The table file %1 cannot be made in the data folder (it may be full or read-only).

Free some space or ask for write permission, then start the program again.</source>
        <translation>No se puede crear el archivo de tabla %1 en la carpeta de datos (puede estar llena o ser de solo lectura).

Libere espacio o pida permiso de escritura, y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>The data folder %1 cannot be created. Check that its parent folder exists and that you may write to it.</source>
        <translation>No se puede crear la carpeta de datos %1. Compruebe que su carpeta superior existe y que puede escribir en ella.</translation>
    </message>
    <message>
        <source>The table file %1 was missing from the data folder, so it was made anew with the content the program is installed with.

If you have a copy of it, close the program and put the copy in its place.</source>
        <translation>Faltaba el archivo de tabla %1 en la carpeta de datos, así que se creó de nuevo con el contenido con que se instala el programa.

Si tiene una copia, cierre el programa y ponga la copia en su lugar.</translation>
    </message>
    <message>
        <source>These table files were missing from the data folder, so they were made anew with the content the program is installed with:

%1

If you have a copy of them, close the program and put the copies in their place.</source>
        <translation>Faltaban estos archivos de tabla en la carpeta de datos, así que se crearon de nuevo con el contenido con que se instala el programa:

%1

Si tiene copias, cierre el programa y ponga las copias en su lugar.</translation>
    </message>
    <message>
        <source>The table %1 is not open here.</source>
        <translation>La tabla %1 no está abierta aquí.</translation>
    </message>
    <message>
        <source>The table file %1 is a link to another file, so the program does not use it: nothing was written to it or through it.

Close the program, put the file itself in its place (or remove the link to have it made anew), and start the program again.</source>
        <translation>El archivo de tabla %1 es un enlace a otro archivo, así que el programa no lo usa: no se escribió nada en él ni a través de él.

Cierre el programa, ponga el propio archivo en su lugar (o elimine el enlace para que se cree de nuevo) y vuelva a iniciar el programa.</translation>
    </message>
    <message>
        <source>no connection</source>
        <translation>sin conexión</translation>
    </message>
    <message>
        <source>The table %1 has no field %2.</source>
        <translation>La tabla %1 no tiene el campo %2.</translation>
    </message>
    <message>
        <source>The program has no table named %1.</source>
        <translation>El programa no tiene ninguna tabla llamada %1.</translation>
    </message>
    <message>
        <source>The table %1 has no order named %2.</source>
        <translation>La tabla %1 no tiene ningún orden llamado %2.</translation>
    </message>
    <message>
        <source>The text for %1 is %2 characters long; a field of the table %3 holds at most %4 characters.

Nothing of it was stored. Shorten the text and try again.</source>
        <translation>El texto para %1 tiene %2 caracteres; un campo de la tabla %3 admite como mucho %4.

No se guardó nada. Acorte el texto y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>imagenotavailable.jpg</source>
        <comment>The file of the &quot;Image not available&quot; card in this language: imagenotavailable_de.jpg, ...</comment>
        <translation>imagenotavailable_es.jpg</translation>
    </message>
</context>
<context>
    <name>store::Scratch</name>
    <message>
        <source>The selection in %1 could not be numbered.</source>
        <translation>No se pudo numerar la selección en %1.</translation>
    </message>
</context>
</TS>
